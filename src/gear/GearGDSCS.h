// What screens ask of the gear table, and its rarity colours.
#pragma once

#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"
