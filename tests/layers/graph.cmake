# A hand-written module graph for the layers check's own test: high links
# mid, mid links low, and high reaches low's header directly.
set(LAYER_TARGETS "low;mid;high")
set(LAYER_low_DIR "${SRC}/low")
set(LAYER_low_SOURCES "")
set(LAYER_low_REACH "low")
set(LAYER_mid_DIR "${SRC}/mid")
set(LAYER_mid_SOURCES "")
set(LAYER_mid_REACH "mid;low")
set(LAYER_high_DIR "${SRC}/high")
set(LAYER_high_SOURCES "${SRC}/high/high.cpp")
set(LAYER_high_REACH "high;mid")
