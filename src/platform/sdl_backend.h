// The SDL2 backend: a full-screen desktop window showing the 640 x 480
// picture scaled by the largest whole factor, keys by physical position,
// 60 Hz pacing, and a small mixer for overlapping voices.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace plat {

std::unique_ptr<Backend> makeSdlBackend();

}  // namespace plat
