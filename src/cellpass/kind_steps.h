// A table of kind changes driven by the cell timer: a row changes `kind`
// from `from` to `to` when the timer stands at `at`. Rows apply one after
// the other, each seeing the kind the rows before it left.
#pragma once

#include <cstdint>
#include <span>

namespace cellpass {

struct KindStep {
  int32_t from, at, to;
};

inline void applyKindSteps(std::span<const KindStep> rows, int32_t timer, int32_t& kind) {
  for (const KindStep& r : rows) {
    if (kind == r.from && timer == r.at) kind = r.to;
  }
}

}  // namespace cellpass
