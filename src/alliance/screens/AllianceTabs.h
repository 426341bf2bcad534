// The alliance menu's later tabs: the directory and glory ranking, and the reports and the wall.
#pragma once

#include "alliance/screens/AllianceReportTab.h"
#include "alliance/screens/AlliancesTab.h"
