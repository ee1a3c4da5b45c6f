# Sourced by the benchmark scripts: the folder they write their inputs and
# outputs in.
#
# BENCH_DIR when it is set; otherwise a folder in memory (/dev/shm). The peers
# write to /dev/null or copy within one file system, and what is compared is the
# programs' own work; on a disk, replacing an output also times the file
# system freeing the old file's blocks, which on a disk mounted with `discard`
# waits for the device (several ms for a 320 KB file). BENCH_DIR=. measures on
# the disk the source folder is on; both are written in bench/README.md.
bench_work_folder() {
  local base=${BENCH_DIR:-}
  if [ -z "$base" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then base=/dev/shm; fi
  if [ -n "$base" ]; then mktemp -d -p "$(cd "$base" && pwd)" dravik-bench.XXXXXX; else mktemp -d; fi
}

# One line naming the file system a folder is on, e.g. "outputs on: tmpfs".
describe_work_folder() {
  echo "outputs on: $(stat -f -c %T "$1")"
}
