# Writes the package's changelog, gzipped as Debian keeps it:
# cmake -DOUT=FILE -DVERSION=V -DDATE=YYYY-MM-DD -DMAINTAINER="Name <mail>" -P write_changelog.cmake
execute_process(COMMAND date -u -R -d ${DATE} OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${OUT} "glyphfall (${VERSION}) unstable; urgency=medium

  * Release ${VERSION}.

 -- ${MAINTAINER}  ${stamp}
")
execute_process(COMMAND gzip -9nf ${OUT} COMMAND_ERROR_IS_FATAL ANY)
