#!/bin/sh
# What zorbix2-sim records and how a run ends:
# - a campaign level won undrawn records the time the game would, the same as
#   with --draw (never 0, which would beat every real time);
# - a run whose game quick-paused for good (every finger lifted, Auto-pause
#   on) says so and ends with status 1;
# - a hash chain that differs is named with the first second that differs,
#   status 3;
# - a replay file whose copy into data/ cannot be saved is told as a failed
#   save, status 1; one whose copy does not read back (a failed read
#   injected, where strace is installed) fails the run in one line naming
#   the copy and the cause, status 1; the copy is gone after the run
#   whatever happened, a script error in the level's init included;
# - a replay it was to save and could not is not announced, status 1, and so
#   is a campaign win whose progress could not be saved, after its results,
#   and a score file the start-up could not write, or could not rebuild (a
#   damaged one that cannot be set aside);
# - the replay file given is never changed, even when it is the copy's own
#   name or the copy's temporary file;
# - a hash chain reads the same with CRLF line ends, and one that cannot be
#   written is refused before the run; a regular file is replaced whole (a
#   write that fails keeps the old chain), through a link to it or to a
#   missing file (whose target a refused run does not make); a fifo with a
#   reader, the standard output and a pipe receive the chain, a refused run
#   handing the reader nothing, not even its end, and two runs may write
#   their chains one after the other there, but a standard output closed at
#   start-up is no file, by any name, and is refused before the run; no name in the documents folder
#   is written, nor one that leads there by the time the chain is written, the longest name a folder takes is, a folder that lets no
#   name go (append-only) refused before the run; a run that ended on a pilot's
#   error or a script error still writes the chain of what it ran;
# - results that do not reach the standard output (a full disk) are a
#   failure, status 1, told once with the cause;
# - a documents folder another running process holds, or one that cannot be
#   made (a file or a dangling link at its name, its parent missing), ends
#   the call, status 1, before anything there is read or written;
# - an added script that its run never loaded is named once the call ends,
#   after the runs (their status kept) or at a script error.
# Usage: outcomes.sh SIM
set -u
sim=$1
failed=0
fail() { echo "$*"; failed=1; }
intro="/data/levels/campaign0/cannon intro/cannon intro.lua"

# The best time recorded for Cannon Intro at difficulty 0 by a run.
recorded_time() {
    rm -f data/achievements.txt
    "$sim" "$@" > /dev/null 2> errors.txt || fail "$*: status $?: $(cat errors.txt)"
    grep -F "\"$intro\", true, " data/achievements.txt | sed 's/.*, true, \([0-9-]*\),.*/\1/'
}
undrawn=$(recorded_time --input pilot 0 6000)
drawn=$(recorded_time --draw --input pilot 0 6000)
[ -n "$undrawn" ] && [ "$undrawn" -gt 0 ] || fail "undrawn win recorded the time \"$undrawn\""
[ "$undrawn" = "$drawn" ] || fail "undrawn win recorded $undrawn, drawn $drawn"

# Both fingers down, then lifted for good at step 200.
printf '0 300 300 700 300\n200 -1 -1 -1 -1\n' > lifted.txt
out=$("$sim" --input lifted.txt 1001 600 2> errors.txt)
status=$?
[ $status -eq 1 ] || fail "paused for good: status $status"
echo "$out" | grep -qx "steps 201" || fail "paused for good: printed $out"
want="$sim: stopped at step 201 of 600: every finger was lifted with Auto-pause on, and the paused game waits for a touch that input given by steps never makes"
[ "$(cat errors.txt)" = "$want" ] || fail "paused for good: said \"$(cat errors.txt)\""

"$sim" --hashes chain.txt 1001 130 > /dev/null || fail "--hashes: status $?"
"$sim" --check-hashes chain.txt 1001 130 > /dev/null 2> errors.txt || fail "same chain: status $?: $(cat errors.txt)"
"$sim" --check-hashes chain.txt --seed 2 1001 130 > /dev/null 2> errors.txt
status=$?
[ $status -eq 3 ] || fail "differing chain: status $status"
grep -q '^hashes differ from second 1 on (step 60): expected "60 [0-9a-f]*", got "60 [0-9a-f]*"$' errors.txt ||
    fail "differing chain: said \"$(cat errors.txt)\""

# A documents folder that cannot be made (a file at its name, its parent
# missing, a dangling link at its name) ends a good call at start-up in one
# line, status 1, before anything is read or written; nothing is made.
mkdir elsewhere
touch elsewhere/data
ln -s nowhere elsewhere/link
out=$(cd elsewhere && "$sim" --save-replay 1001 120 2> ../errors.txt)
status=$?
[ $status -eq 1 ] || fail "a file at the documents folder's name: status $status"
[ -z "$out" ] || fail "a file at the documents folder's name: printed $out"
[ "$(cat errors.txt)" = "$sim: the documents folder $(pwd -P)/elsewhere/data cannot be made: File exists (ZORBIX_DOCUMENTS names another)" ] ||
    fail "a file at the documents folder's name: said \"$(cat errors.txt)\""
for folder in "elsewhere/missing/data:No such file or directory" "elsewhere/link:File exists"; do
    cause=${folder#*:}
    folder=$(pwd)/${folder%%:*}
    out=$(ZORBIX_DOCUMENTS=$folder "$sim" --save-replay 1001 120 2> errors.txt)
    status=$?
    [ $status -eq 1 ] || fail "$folder cannot be made: status $status"
    [ -z "$out" ] || fail "$folder cannot be made: printed $out"
    [ "$(cat errors.txt)" = "$sim: the documents folder $folder cannot be made: $cause (ZORBIX_DOCUMENTS names another)" ] ||
        fail "$folder cannot be made: said \"$(cat errors.txt)\""
done
[ "$(ls -A elsewhere | tr '\n' ' ')" = "data link " ] || fail "a folder that cannot be made: made $(ls -A elsewhere)"

# Saves that fail in a held folder: a folder holding a file stands at the
# temporary name of the file saved, in a documents folder of each call's own.
unsaved() {
    rm -rf unsaved
    mkdir -p "unsaved/data/$1.tmp/x"
}
not_saved() {
    echo "cannot save $(pwd -P)/unsaved/data/$1: cannot replace $(pwd -P)/unsaved/data/$1.tmp: Directory not empty"
}

# The replay's copy cannot be saved.
"$sim" --hashes replay.hashes --save-replay 1001 120 > saved.txt || fail "--save-replay: status $?"
replay=$(sed -n 's/^replay //p' saved.txt)
cp "data/replay_local_$replay.txt" replay.txt
unsaved replay_web_0.txt
out=$(cd unsaved && "$sim" --replay-file ../replay.txt 2> ../errors.txt)
status=$?
[ $status -eq 1 ] || fail "unsaved copy: status $status"
[ -z "$out" ] || fail "unsaved copy: printed $out"
grep -qxF "$(not_saved replay_web_0.txt)" errors.txt || fail "unsaved copy: said \"$(cat errors.txt)\""
out=$("$sim" --replay-file replay.txt --check-hashes replay.hashes 2> errors.txt) ||
    fail "the replay's copy: status $?: $(cat errors.txt)"

# Replays that cannot be saved: asked for, and of a finished infinity game.
for run in "--save-replay --input random:1 1003 300" "--seed 2 --input pilot 1003 40000"; do
    unsaved replay_local_1.txt
    out=$(cd unsaved && "$sim" $run 2> ../errors.txt)
    status=$?
    [ $status -eq 1 ] || fail "$run, unsaved replay: status $status"
    case "$out" in *replay*) fail "$run, unsaved replay: printed $out" ;; esac
    echo "$out" | grep -q '^hash ' || fail "$run, unsaved replay: no results: $out"
    grep -qxF "$(not_saved replay_local_1.txt)" errors.txt || fail "$run, unsaved replay: said \"$(cat errors.txt)\""
done

# The copy's own name is played where it is, directly or through a link; its
# temporary file is refused. Each stays as it was.
cp replay.txt data/replay_web_0.txt
ln -s data/replay_web_0.txt link.txt
for file in data/replay_web_0.txt link.txt; do
    "$sim" --replay-file $file --check-hashes replay.hashes > /dev/null 2> errors.txt ||
        fail "--replay-file $file: status $?: $(cat errors.txt)"
    cmp -s replay.txt data/replay_web_0.txt || fail "--replay-file $file: the file was changed or removed"
done
mv data/replay_web_0.txt data/replay_web_0.txt.tmp
out=$("$sim" --replay-file data/replay_web_0.txt.tmp 2> errors.txt)
status=$?
[ $status -eq 1 ] || fail "the copy's temporary file: status $status"
[ "$(cat errors.txt)" = "$sim: cannot play data/replay_web_0.txt.tmp: it is the temporary file of the replay's copy" ] ||
    fail "the copy's temporary file: said \"$(cat errors.txt)\""
cmp -s replay.txt data/replay_web_0.txt.tmp || fail "the copy's temporary file was changed or removed"
rm data/replay_web_0.txt.tmp

# The copy goes whatever happens: a script error in the level's init (the
# level's script replaced by one that fails) leaves no copy behind.
printf 'function init() error("boom") end\n' > boom.lua
"$sim" --add-script "$(head -n 1 replay.txt)=boom.lua" --replay-file replay.txt > /dev/null 2> errors.txt
status=$?
[ $status -eq 1 ] || fail "a script error in the replay's init: status $status"
[ ! -e data/replay_web_0.txt ] || fail "a script error in the replay's init: the copy was left"

# A copy that does not read back, each read of it failing in turn (EIO
# injected by strace on the k-th open of the copy, counted on a clean run;
# a leak check, which needs ptrace itself, cannot run under it).
if command -v strace > /dev/null 2>&1 && strace -o /dev/null true 2> /dev/null; then
    asan_options=${ASAN_OPTIONS-}
    export ASAN_OPTIONS=${asan_options:+$asan_options:}detect_leaks=0
    strace -o opens.txt -e trace=openat "$sim" --replay-file replay.txt > /dev/null 2>&1
    reads=$(grep -n '' opens.txt | grep 'replay_web_0\.txt"' | cut -d: -f1)
    [ -n "$reads" ] || fail "the copy's reads: none traced"
    for n in $reads; do
        out=$(strace -o /dev/null -e trace=openat -e inject=openat:error=EIO:when=$n \
            "$sim" --replay-file replay.txt 2> errors.txt)
        status=$?
        [ $status -eq 1 ] || fail "the copy's read at open $n failing: status $status"
        [ -z "$out" ] || fail "the copy's read at open $n failing: printed $out"
        [ "$(wc -l < errors.txt)" -eq 1 ] && grep -q 'replay_web_0\.txt cannot be read (Input/output error)$' errors.txt ||
            fail "the copy's read at open $n failing: said \"$(cat errors.txt)\""
        [ ! -e data/replay_web_0.txt ] || fail "the copy's read at open $n failing: the copy was left"
    done
    ASAN_OPTIONS=$asan_options
fi

# Hash chains: CRLF line ends, and a file that cannot be written.
sed 's/$/\r/' chain.txt > crlf.txt
"$sim" --check-hashes crlf.txt 1001 130 > /dev/null 2> errors.txt || fail "CRLF chain: status $?: $(cat errors.txt)"
out=$("$sim" --hashes nowhere/chain.txt 1001 130 2> errors.txt)
status=$?
[ $status -eq 1 ] || fail "unwritable chain: status $status"
[ -z "$out" ] || fail "unwritable chain: ran and printed $out"
[ "$(cat errors.txt)" = "$sim: cannot write nowhere/chain.txt: No such file or directory" ] ||
    fail "unwritable chain: said \"$(cat errors.txt)\""

# A campaign win whose progress cannot be saved.
unsaved achievements.txt
out=$(cd unsaved && "$sim" --input pilot 0 6000 2> ../errors.txt)
status=$?
[ $status -eq 1 ] || fail "unsaved progress: status $status"
echo "$out" | grep -q '^hash ' || fail "unsaved progress: no results: $out"
grep -qxF "$(not_saved achievements.txt)" errors.txt || fail "unsaved progress: said \"$(cat errors.txt)\""

# A score file the start-up cannot write (a folder holding a file at its
# temporary name): the runs run, then the call fails.
mkdir -p startup/data/local_scores.txt.tmp/x
out=$(cd startup && "$sim" 1001 10 2> ../errors.txt)
status=$?
[ $status -eq 1 ] || fail "unsaved start-up: status $status"
echo "$out" | grep -q '^hash ' || fail "unsaved start-up: no results: $out"
grep -q "^cannot save $(pwd -P)/startup/data/local_scores.txt: cannot replace " errors.txt ||
    fail "unsaved start-up: said \"$(cat errors.txt)\""
# A damaged score file that cannot be set aside (a folder holding a file at
# its ".bad") is kept as it is, unrebuilt, and told as the start-up's save.
mkdir -p kept/data/local_scores.txt.bad/x
printf 'zorbix2\nv2\ngarbage line\n' > kept/data/local_scores.txt
out=$(cd kept && "$sim" 1001 10 2> ../errors.txt)
status=$?
[ $status -eq 1 ] || fail "unrebuilt start-up: status $status"
echo "$out" | grep -q '^hash ' || fail "unrebuilt start-up: no results: $out"
[ "$(cat errors.txt)" = "cannot save $(pwd -P)/kept/data/local_scores.txt: it did not read and cannot be moved to $(pwd -P)/kept/data/local_scores.txt.bad: Is a directory" ] ||
    fail "unrebuilt start-up: said \"$(cat errors.txt)\""
[ "$(cat kept/data/local_scores.txt)" = "$(printf 'zorbix2\nv2\ngarbage line')" ] || fail "unrebuilt start-up: the file changed"

# Where a chain goes. A refused run (no level 9999) makes and changes nothing.
refused_hashes() {
    "$sim" --hashes "$1" 9999 10 > /dev/null 2> errors.txt
    status=$?
    [ $status -eq 1 ] || fail "--hashes $1, refused run: status $status"
}
ln -s target.txt dangling.txt
refused_hashes dangling.txt
[ -L dangling.txt ] && [ ! -e target.txt ] || fail "a refused run made the dangling link's target"
"$sim" --hashes dangling.txt 1001 130 > /dev/null || fail "--hashes through a dangling link: status $?"
[ -L dangling.txt ] && cmp -s chain.txt target.txt || fail "--hashes through a dangling link: not its target's chain"
cp crlf.txt target.txt
"$sim" --hashes dangling.txt 1001 130 > /dev/null || fail "--hashes through a link: status $?"
[ -L dangling.txt ] && cmp -s chain.txt target.txt || fail "--hashes through a link: not its target's chain"
# A write that fails (a chain of 665 bytes over a file size limit of 512
# bytes, its signal ignored) keeps the old chain.
cp crlf.txt kept.txt
(trap '' XFSZ; ulimit -f 1; exec "$sim" --hashes kept.txt 0 1800) > /dev/null 2> errors.txt
status=$?
[ $status -eq 1 ] || fail "a chain too large to write: status $status"
[ "$(cat errors.txt)" = "$sim: cannot write kept.txt: File too large" ] ||
    fail "a chain too large to write: said \"$(cat errors.txt)\""
cmp -s crlf.txt kept.txt || fail "a chain too large to write: the old chain was not kept"
ls -a | grep -q '^\.kept\.txt\.' && fail "a temporary chain file was left behind"
# No name in the documents folder is written, a document's or any other;
# the longest name a folder takes is written elsewhere.
"$sim" --hashes data/prefs.txt.mine 1001 130 > /dev/null 2> errors.txt && fail "--hashes data/prefs.txt.mine: written"
[ ! -e data/prefs.txt.mine ] || fail "--hashes data/prefs.txt.mine: a file made in the documents folder"
long=$(printf 'c%.0s' $(seq 250))
"$sim" --hashes "$long" 1001 130 > /dev/null 2> errors.txt || fail "--hashes $long: status $?: $(cat errors.txt)"
cmp -s chain.txt "$long" || fail "--hashes $long: not the chain"
# A folder that lets no name go (append-only, where the system lets the flag
# be set) is refused before the run, and nothing is left in it.
mkdir locked
echo old > locked/chain.txt
if chattr +a locked 2> /dev/null; then
    out=$("$sim" --hashes locked/chain.txt 1001 130 2> errors.txt)
    status=$?
    chattr -a locked
    [ $status -eq 1 ] || fail "append-only folder: status $status"
    [ -z "$out" ] || fail "append-only folder: ran and printed $out"
    [ "$(cat errors.txt)" = "$sim: cannot write locked/chain.txt: Operation not permitted" ] ||
        fail "append-only folder: said \"$(cat errors.txt)\""
    [ "$(ls -A locked)" = chain.txt ] && [ "$(cat locked/chain.txt)" = old ] ||
        fail "append-only folder: holds $(ls -A locked)"
fi
# A pilot's error ends the run after step 1: its chain holds that step.
printf 'function init()\n    zorbix.setMapBoundaries(1000, 1000)\n    zorbix.newPlayer(500, 500)\nend\n' > nopilot.lua
printf 'function update() end\n' >> nopilot.lua
nopilot=/data/levels/infinity/nopilot/nopilot.lua
"$sim" --input pilot --add-script "$nopilot=nopilot.lua" --hashes pilot.hashes "$nopilot" 60 > /dev/null 2> errors.txt
status=$?
[ $status -eq 1 ] || fail "a pilot's error: status $status"
[ "$(cat errors.txt)" = "$sim: the level has no levelTest.pilot" ] || fail "a pilot's error: said \"$(cat errors.txt)\""
grep -qx '1 [0-9a-f]\{16\}' pilot.hashes || fail "a pilot's error: the chain holds \"$(cat pilot.hashes)\""
# A script error at step 130 ends the program: the chain goes up to that step.
sed 's/^function update() end$/function update() steps = (steps or 0) + 1 if steps == 130 then error("late") end end/' \
    nopilot.lua > late.lua
late=/data/levels/infinity/late/late.lua
"$sim" --add-script "$late=late.lua" --hashes late.hashes "$late" 600 > /dev/null 2> errors.txt
status=$?
[ $status -eq 1 ] || fail "a script error: status $status"
grep -q 'late$' errors.txt || fail "a script error: said \"$(cat errors.txt)\""
[ "$(cut -d ' ' -f 1 late.hashes | tr '\n' ' ')" = "60 120 130 " ] ||
    fail "a script error: the chain holds \"$(cat late.hashes)\""
# An added script that its run never loaded (a typo in its path) is named
# once the call ends: after the runs, whatever their status, and at a script
# error; a script not added (its file unreadable) and one the run loaded are not.
tutorial=/data/levels/campaign0/tutorial/tutorial.lua
typo=/data/levels/campaign0/tutorial/tutorail.lua
unloaded() { printf '%s: --add-script "%s"%s: the run never loaded this store path\n' "$sim" "$1" "${2:+ of run $2}"; }
out=$("$sim" --add-script "$typo=nopilot.lua" 1001 10 2> errors.txt)
status=$?
[ $status -eq 0 ] || fail "an unloaded script: status $status"
echo "$out" | grep -qx "steps 10" || fail "an unloaded script: printed $out"
[ "$(cat errors.txt)" = "$(unloaded "$typo")" ] || fail "an unloaded script: said \"$(cat errors.txt)\""
"$sim" --add-script "$tutorial=nopilot.lua" --add-script "$typo=nopilot.lua" "$tutorial" 10 \
    --then --add-script /x.lua=missing.lua 1001 10 --then --add-script "$typo=nopilot.lua" 9999 10 \
    > out.txt 2> errors.txt
status=$?
[ $status -eq 1 ] || fail "unloaded scripts after failing runs: status $status"
grep -qx "== run 3: status 1" out.txt || fail "unloaded scripts after failing runs: printed $(cat out.txt)"
{
    echo "$sim: cannot read missing.lua: No such file or directory"
    echo "$sim: no level has the index 9999"
    unloaded "$typo" 1
    unloaded "$typo" 3
} | cmp -s - errors.txt || fail "unloaded scripts after failing runs: said \"$(cat errors.txt)\""
# A script error in a level's update (late.lua) and in its init.
sed 's/^function init()$/function init() error("early")/' nopilot.lua > early.lua
for script in late.lua early.lua; do
    "$sim" --add-script /x.lua=nopilot.lua 1001 10 \
        --then --add-script "$late=$script" --add-script "/y.lua=$script" "$late" 600 > /dev/null 2> errors.txt
    status=$?
    [ $status -eq 1 ] || fail "unloaded scripts at a script error in $script: status $status"
    { unloaded /x.lua 1; unloaded /y.lua 2; } > want.txt
    grep -q '^script error in ' errors.txt && sed 1d errors.txt | cmp -s want.txt - ||
        fail "unloaded scripts at a script error in $script: said \"$(cat errors.txt)\""
done
# A fifo: a refused run leaves the reader waiting for the chain of the next.
mkfifo fifo
timeout 60 cat fifo > received.txt &
reader=$!
refused_hashes fifo
timeout 60 "$sim" --hashes fifo 1001 130 > /dev/null || fail "--hashes into a fifo: status $?"
wait $reader
cmp -s chain.txt received.txt || fail "--hashes into a fifo: received \"$(cat received.txt)\""
# The standard output, as a file and as a pipe, and a pipe named by the shell.
"$sim" --hashes /dev/stdout 1001 130 > out.txt || fail "--hashes /dev/stdout: status $?"
head -n 1 out.txt | grep -qx "score 0" && tail -n 3 out.txt | cmp -s - chain.txt ||
    fail "--hashes /dev/stdout into a file: $(cat out.txt)"
"$sim" --hashes /dev/stdout 1001 130 | tail -n 3 | cmp -s - chain.txt || fail "--hashes /dev/stdout into a pipe"
"$sim" --hashes /dev/fd/3 1001 130 3>&1 > /dev/null | cmp -s - chain.txt || fail "--hashes into a pipe"
"$sim" --hashes /dev/stdout 1001 130 --then --hashes /dev/stdout 1001 130 | grep -v '^[a-z=]' > both.txt
cat chain.txt chain.txt | cmp -s - both.txt || fail "two chains into /dev/stdout: $(cat both.txt)"
for name in /dev/stdout /dev/fd/1 /proc/self/fd/1; do
    "$sim" --hashes $name 1001 130 >&- 2> errors.txt
    status=$?
    [ $status -eq 1 ] || fail "--hashes $name, the output closed: status $status"
    [ "$(cat errors.txt)" = "$sim: cannot write $name: No such file or directory" ] ||
        fail "--hashes $name, the output closed: said \"$(cat errors.txt)\""
done
# A chain's name that leads into the documents folder by the time the chain
# is written (a link put in its place during the run) is refused at the
# write, status 1. The run waits for its input's writer, which comes once the
# name has changed.
mkfifo swap.fifo
echo old > swapped.txt
"$sim" --input swap.fifo --hashes swapped.txt 1001 130 > /dev/null 2> errors.txt &
run=$!
exec 4> swap.fifo
rm swapped.txt
ln -s data/swapped.txt swapped.txt
echo "0 -1 -1 -1 -1" >&4
exec 4>&-
wait $run
status=$?
[ $status -eq 1 ] || fail "a chain's name swapped into data/: status $status"
[ ! -e data/swapped.txt ] || fail "a chain's name swapped into data/: written there"
want="$sim: cannot write swapped.txt: it is a file the game keeps in its documents folder, which the run may read or write"
[ "$(cat errors.txt)" = "$want" ] || fail "a chain's name swapped into data/: said \"$(cat errors.txt)\""
rm -f swapped.txt swap.fifo
# Results lost on a full disk.
"$sim" 1001 10 > /dev/full 2> errors.txt
status=$?
[ $status -eq 1 ] || fail "results to a full disk: status $status"
[ "$(cat errors.txt)" = "$sim: cannot write the standard output: No space left on device" ] ||
    fail "results to a full disk: said \"$(cat errors.txt)\""
# A chain written after them tells the same cause.
"$sim" --hashes /dev/stdout 1001 10 > /dev/full 2> errors.txt
[ "$(tail -n 1 errors.txt)" = "$sim: cannot write /dev/stdout: No space left on device" ] ||
    fail "a chain to a full standard output: said \"$(cat errors.txt)\""
# One process at a time on a documents folder: another one that holds it
# (flock, as the game and the simulator hold it) makes a good call end at
# once, status 1, before any document is read or written; the hold goes with
# its process. The holder tells through a fifo that it holds the folder
# (flock runs its command once the lock is taken).
ls -lA --time-style=full-iso data > before.txt
mkfifo held
flock -o data sh -c 'echo $$ > held; exec sleep 30' > /dev/null 2>&1 &
holder=$!
sleeper=$(timeout 60 cat held)
[ -n "$sleeper" ] || fail "a documents folder in use: the holder never held it"
"$sim" --save-replay 1004 120 > out.txt 2> errors.txt
status=$?
[ $status -eq 1 ] || fail "a documents folder in use: status $status"
[ "$(cat errors.txt)" = "$sim: the documents folder $(pwd)/data is in use by another running game or simulator (ZORBIX_DOCUMENTS gives each run its own)" ] ||
    fail "a documents folder in use: said \"$(cat errors.txt)\""
[ ! -s out.txt ] || fail "a documents folder in use: printed \"$(cat out.txt)\""
ls -lA --time-style=full-iso data | cmp -s - before.txt || fail "a documents folder in use: its files changed"
kill -9 $holder
wait $holder 2> /dev/null
[ -z "$sleeper" ] || kill "$sleeper"
"$sim" 1001 10 > /dev/null 2> errors.txt || fail "a documents folder held by a killed process: status $?: $(cat errors.txt)"
exit $failed
