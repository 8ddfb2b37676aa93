#pragma once

// The formats that nearly every screen needs. CommonUtils goes on in the other headers of this folder, one a topic.

#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/Days.h"
#include "Game/Utility/Grades.h"
#include "Game/Utility/RewardTexts.h"
