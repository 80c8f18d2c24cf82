#!/bin/sh
# Prepares the user's data directory and starts the menu shell there.
#   tools/run.sh BIN_DIR
# The data directory is $TORVA_DATA_DIR, or $HOME/.local/share/torva. Every
# file of BIN_DIR is linked into it, except the delivered record files
# (.TDB/.TDX), which are copied, and only when neither the data file nor its
# index is there yet (names compared whatever their case, as the programs
# find files): the user's records are never overwritten.
set -eu

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 BIN_DIR" >&2
  exit 2
fi
bin=$(cd "$1" && pwd)
data=${TORVA_DATA_DIR:-${HOME:?}/.local/share/torva}
mkdir -p "$data"
data=$(cd "$data" && pwd)

# present NAME: a file of that name, in any case of its letters, is in $data.
present() {
  wanted=$(printf '%s' "$1" | tr '[:lower:]' '[:upper:]')
  for have in "$data"/*; do
    [ -e "$have" ] || [ -L "$have" ] || continue
    name=$(basename "$have" | tr '[:lower:]' '[:upper:]')
    [ "$name" = "$wanted" ] && return 0
  done
  return 1
}

for file in "$bin"/*; do
  [ -f "$file" ] || continue
  name=$(basename "$file")
  case "$name" in
    *.TDB|*.TDX)
      base=${name%.*}
      if [ -f "$bin/$base.TDB" ] && [ -f "$bin/$base.TDX" ]; then
        # A data file and its index travel as a pair.
        if ! present "$base.TDB" && ! present "$base.TDX"; then
          cp "$bin/$base.TDB" "$bin/$base.TDX" "$data/"
        fi
      elif ! present "$name"; then
        cp "$file" "$data/"
      fi
      ;;
    *)
      if [ -e "$data/$name" ] && [ ! -L "$data/$name" ]; then
        echo "run.sh: $data/$name is not a link to the build; left as it is" >&2
      else
        ln -sfn "$file" "$data/$name"
      fi
      ;;
  esac
done

cd "$data"
exec ./TORVA.EXE
