// The whole widget kit, for layouts: `using namespace kit;`, then Mount(panel, {...}). See ui_settings_layout.cpp.
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/containers.h"
#include "game/ui/kit/frames.h"
#include "game/ui/kit/labels.h"
#include "game/ui/kit/motion.h"
#include "game/ui/kit/prizes.h"
#include "game/ui/kit/surfaces.h"
#include "game/ui/localisation/ui_loc_label_base.h"
#include "game/ui/widgets/super_button.h"
