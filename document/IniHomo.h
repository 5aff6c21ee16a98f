#pragma once

// The program settings: the store interface, the in-memory store and the settings holder.
#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "SettingsStore.h"
