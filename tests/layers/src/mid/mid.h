// A module that high links.
#pragma once
#include "low/low.h"
