#!/usr/bin/env bash
# Builds the fuzz targets with clang (the fuzz preset) and runs each for a bounded time:
#   fuzz/run.sh [seconds per target, default 30]
# Inputs found to break a target are written to build/fuzz/findings/<target>/; a finding fails
# the run. Each target starts from its seeds in fuzz/corpus/ and a scratch corpus under build/.
# The manifest seeds areyousurebox.json and Character.Hats1.json are those symbols with all they
# are built from, cut out of the generated library.json; nul-then-zeros.json, number-overflow.json
# and the store's nul-then-garbage.json are inputs that once broke their readers.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

status=0
for target in manifest store; do
  work=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  mkdir -p "$work" "$findings"
  dict=()
  [ -f fuzz/$target.dict ] && dict=(-dict=fuzz/$target.dict)
  echo "== fuzz_$target for ${seconds}s"
  if ! build/fuzz/fuzz/fuzz_$target "${dict[@]}" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$work" fuzz/corpus/$target \
      2>build/fuzz/fuzz_$target.log; then
    tail -n 40 build/fuzz/fuzz_$target.log
    status=1
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' build/fuzz/fuzz_$target.log || true
  fi
done
exit $status
