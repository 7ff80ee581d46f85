// Reaches through mid to low: the one fault the check must report.
#include "high/high.h"

#include "low/low.h"
#include "mid/mid.h"
