// The widgets that most screens use, in one include.
#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Slider.h"
#include "ui/widgets/ToggleButton.h"
