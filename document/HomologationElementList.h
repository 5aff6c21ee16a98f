#pragma once

#include <memory>
#include <vector>

#include "HomologationElement.h"

namespace zandavo {

// The document's ordered list of elements; it owns them, so deleting or clearing frees them.
class THomologationElementList
{
public:
    int Count() const { return static_cast<int>(items_.size()); }
    THomologationElement &Element(int index) { return *items_.at(index); }
    const THomologationElement &Element(int index) const { return *items_.at(index); }
    THomologationElement &operator[](int index) { return Element(index); }
    const THomologationElement &operator[](int index) const { return Element(index); }

    // Appends the element and returns it.
    THomologationElement *Add(std::unique_ptr<THomologationElement> element);
    void Delete(int index);
    void Clear() { items_.clear(); }

    // Index of that very element, or -1.
    int IndexOf(const THomologationElement *element) const;

private:
    std::vector<std::unique_ptr<THomologationElement>> items_;
};

} // namespace zandavo
