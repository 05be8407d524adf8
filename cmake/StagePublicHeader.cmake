# Writes INPUT to OUTPUT with the project's includes ("toolkit/x.h", and the
# generated "qel/toolkit/Export.h") in their installed spelling
# (<qel/toolkit/x.h>). Run by qel_stage_public_headers.
file(READ ${INPUT} text)
string(REGEX REPLACE "#include \"((toolkit|components|widgets)/[^\"]+)\"" "#include <qel/\\1>"
       text "${text}")
string(REGEX REPLACE "#include \"(qel/[^\"]+)\"" "#include <\\1>" text "${text}")
file(WRITE ${OUTPUT} "${text}")
