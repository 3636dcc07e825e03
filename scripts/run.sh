#!/usr/bin/env bash
# Sets up, builds and starts the program. The database TolvaneDB.mdb is placed next to the
# program (build/) only when none is there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/TolvaneSystem "$@"
