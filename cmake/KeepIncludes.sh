#!/bin/sh
# Runs a compile (the arguments) and, when it succeeds, keeps beside its object (-o) a copy of the
# compiler's list of the files it included (-MF), headed by the directory the compiler ran in. The layer
# fence reads that copy: a build tool may take the list itself away once the compile ends (Ninja does).
object=
depfile=
previous=
for arg in "$@"; do
  case $previous in
    -o) object=$arg ;;
    -MF) depfile=$arg ;;
  esac
  case $arg in
    -MF?*) depfile=${arg#-MF} ;;
  esac
  previous=$arg
done
if [ -n "$object" ]; then
  rm -f "$object.included"
fi
"$@" || exit
if [ -n "$object" ] && [ -n "$depfile" ]; then
  { pwd -P && cat "$depfile"; } >"$object.included.new" && mv -f "$object.included.new" "$object.included"
fi
