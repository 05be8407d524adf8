# Writes the layout text file INPUT into OUTPUT as the body of FrmGrafFillLayout().
file(READ ${INPUT} layout)
file(WRITE ${OUTPUT} "// Generated from Maingf.layout; edit that file instead.\n"
  "#include \"app/Maingf.h\"\n\n"
  "namespace qel {\n\n"
  "std::string_view FrmGrafFillLayout() {\n"
  "    return R\"qel-layout(${layout})qel-layout\";\n"
  "}\n\n"
  "} // namespace qel\n")
