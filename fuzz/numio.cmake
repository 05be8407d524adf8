# Fuzz targets of the numeric text routines.
qel_add_fuzzer(scanners SOURCES fuzz_scanners.cpp DEPS numio_routines)
qel_add_fuzzer(format_num SOURCES fuzz_format_num.cpp DEPS numio_routines)
qel_add_fuzzer(text_to_num SOURCES fuzz_text_to_num.cpp DEPS numio_routines)
qel_add_fuzzer(entry_text SOURCES fuzz_entry_text.cpp DEPS numio_routines)
