# Fuzz target of the stored-layout reader (and, for what it accepts, the writer).
qel_add_fuzzer(layout_reader
  SOURCES fuzz_layout_reader.cpp ${PROJECT_SOURCE_DIR}/tests/streaming/ProbeComponents.cpp
  DEPS toolkit Qt6::Widgets)
