// A folder that lasts for one test.
#pragma once

#include "engine/base/temp_folder.h"

namespace test {
using engine::TempFolder;
}
