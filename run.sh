#!/usr/bin/env bash
# Sets up, builds and runs tessaly with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/build.sh" >&2
exec "$here/build/out/bin/tessaly" "$@"
