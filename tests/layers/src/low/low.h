// A module that high does not link.
#pragma once
