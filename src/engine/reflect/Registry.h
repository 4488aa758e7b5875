#pragma once

#include "engine/reflect/Type.h"
