// A module over mid only.
#pragma once
#include "mid/mid.h"
