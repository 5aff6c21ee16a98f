/*
 * Keeps the document's elements in a vector of unique pointers: Add moves ownership in, Delete
 * erases and frees one, and IndexOf finds an element by its address.
 */
#include "HomologationElementList.h"

#include <stdexcept>

namespace zandavo {

THomologationElement *THomologationElementList::Add(std::unique_ptr<THomologationElement> element)
{
    items_.push_back(std::move(element));
    return items_.back().get();
}

void THomologationElementList::Delete(int index)
{
    // An index outside 0 to Count()-1 throws std::out_of_range and leaves the list unchanged.
    if (index < 0 || index >= Count())
        throw std::out_of_range("element index out of range");
    items_.erase(items_.begin() + index);
}

int THomologationElementList::IndexOf(const THomologationElement *element) const
{
    for (int i = 0; i < Count(); ++i) {
        if (items_[i].get() == element)
            return i;
    }
    return -1;
}

} // namespace zandavo
