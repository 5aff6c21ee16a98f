#pragma once

#include <benchmark/benchmark.h>

#include "HomologationElement.h"
#include "IniHomologation.h"
#include "MemorySettingsStore.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace zandavo::bench {

// Shows one element in a fresh window the size of the main window's element pane, as the main
// window does on a switch: editor made, services handed over, loaded, shown, painted.
template <class Editor, class Check>
void ShowElement(benchmark::State &state, TElementType kind, const std::vector<std::string> &lines,
                 Check check)
{
    TMemorySettingsStore store;
    TDataFolderCandidates where;
    where.buildTreeDataFolder = ZANDAVO_SOURCE_DATA;
    TIniHomologation ini(store, where);
    THomologationElement element(nullptr, "Element");
    element.SetKind(kind);
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(1000, 640);
        auto *editor = new Editor(&element, window.get());
        editor->SetServices({&ini, nullptr, nullptr});
        editor->LoadFromLines(lines);
        window->show();
        QApplication::processEvents();
        if (!check(*editor)) {
            state.SkipWithError("the element was not loaded");
            break;
        }
    }
}

} // namespace zandavo::bench
