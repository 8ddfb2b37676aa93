#define FINISH(color) Gray(color)
#include "UIFastOutline"
