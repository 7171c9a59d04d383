# Writes the file INPUT as a C++ raw string literal into OUTPUT.
file(READ "${INPUT}" text)
file(WRITE "${OUTPUT}" "R\"sprout_text(${text})sprout_text\"\n")
