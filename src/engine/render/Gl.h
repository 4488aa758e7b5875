// The GL ES 3 entry points, for the render folder's sources only.
#pragma once

#include <GLES3/gl3.h>
