#!/bin/sh
# zorbix2-sim's wrong calls and the names it shows:
# - each wrong call (a malformed, out-of-range or empty value, a script's
#   store path without its leading "/", an option given where a value should
#   be, an option given twice, input given to a replay, --save-replay where
#   nothing is recorded, one file in two roles, a chain over a document the
#   game keeps, into its documents folder or its resource folder)
#   prints one line naming the option and its value, then the usage, on the
#   standard error, with status 2; nothing runs, nothing is printed on the
#   standard output, and every file stays as it was (no file made, none
#   changed, no link's target made);
# - a name from outside (a file name, an option value, a run's arguments) is
#   shown with its control bytes escaped, wherever it appears.
# Usage: calls.sh SIM
set -u
sim=$1
level=1001
failed=0
fail() { echo "$*"; failed=1; }
esc=$(printf '\033')
cr=$(printf '\r')

# The files the calls name, in a folder of their own.
mkdir w
cd w || exit 1
printf 'not read by a wrong call\n' > mine.txt
printf '0 -1 -1 -1 -1\n' > input.txt
printf '60 0123456789abcdef\n' > chain.txt
ln -s mine.txt link.txt
ln -s missing.txt dangling.txt
ln -s data/achievements.txt progress.txt
mkdir data
cp mine.txt data/replay_web_0.txt
cp mine.txt data/replay_local_1.txt
# The preferences kept out of the folder, through a link; forty links to
# the scores (as many as the system follows).
printf 'prefVersion = 4\n' > settings.txt
ln -s ../settings.txt data/prefs.txt
ln -s data/local_scores.txt link1.txt
for i in $(seq 2 40); do ln -s "link$((i - 1)).txt" "link$i.txt"; done
# The resource folder, a link to it and one into it; a resource that is a
# link out of it.
mkdir -p app/native
printf 'read by the game\n' > app/native/README.md
ln -s app/native res
ln -s app/native/new.txt into.txt
printf 'RIFF' > sound.wav
ln -s ../../sound.wav app/native/sound.wav
# Every name with its kind, size, time and link target, and every file's sum.
snapshot() {
    find . -printf '%p %y %s %T@ %l\n' | sort
    find . -type f -exec cksum {} + | sort
}
before=$(snapshot)

# wrong LINE ARGUMENT...: the call is a wrong call whose line is LINE.
wrong() {
    want="$sim: $1"
    shift
    out=$("$sim" "$@" 2> ../errors.txt)
    status=$?
    [ $status -eq 2 ] || fail "$*: status $status"
    [ -z "$out" ] || fail "$*: printed $out"
    [ "$(sed -n 1p ../errors.txt)" = "$want" ] || fail "$*: said \"$(sed -n 1p ../errors.txt)\", not \"$want\""
    case "$(sed -n 2p ../errors.txt)" in "usage: $sim "*) ;; *) fail "$*: no usage after the line" ;; esac
    [ "$(snapshot)" = "$before" ] || fail "$*: the files changed"
}

counts="expected a whole number from 0 to 100000000"
wrong "--seed \"-1\": $counts" --seed -1 $level 10
wrong "--seed \"+5\": $counts" --seed +5 $level 10
wrong "--seed \" 5\": $counts" --seed " 5" $level 10
wrong "--seed \"1\\x1b[2J\": $counts" --seed "1$esc[2J" $level 10
wrong "--seed: no value given" $level 10 --seed
wrong "--difficulty \"3\": expected 0, 1 or 2" --difficulty 3 $level 10
wrong "--replay \"0\": expected a replay id from 1 to 2147483647" --replay 0
wrong "--replay-web \"2147483648\": expected a replay id from 1 to 2147483647" --replay-web 2147483648
wrong "STEPS \"100000001\": $counts" $level 100000001
wrong "STEPS \"abc\": $counts" $level abc
wrong "STEPS \"-5\": $counts" $level -5
wrong "expected LEVEL STEPS or a replay, given \"$level\"" $level
wrong "expected LEVEL STEPS or a replay, none given" --seed 2
wrong "--replay 3: a replay takes no LEVEL STEPS, but \"$level\" \"10\" given" --replay 3 $level 10
wrong "\"--verbose\": no such option" --verbose $level 10
wrong "--input \"pilot\": a replay plays its own input" --input pilot --replay 3
wrong "--input \"input.txt\": a replay plays its own input" --replay-file mine.txt --input input.txt
wrong "--save-replay with LEVEL \"0\": only infinity games are recorded, and it is no infinity level" \
    --save-replay 0 100
wrong "--save-replay with LEVEL \"/data/levels/campaign0/cannon intro/cannon intro.lua\": only infinity games are recorded, and it is no infinity level" \
    --save-replay "/data/levels/campaign0/cannon intro/cannon intro.lua" 100
wrong "--save-replay with --replay-file \"mine.txt\": only infinity games are recorded, not a replay played back" \
    --replay-file mine.txt --save-replay
for option in --hashes --check-hashes --input; do
    wrong "$option \"\": an empty file name" $option "" $level 10
done
wrong "--replay-file \"\": an empty file name" --replay-file ""
wrong "--add-script \"/p.lua=\": an empty file name" --add-script /p.lua= $level 10
wrong "--add-script \"=mine.txt\": an empty script path" --add-script =mine.txt $level 10
wrong "--add-script \"foo\": cannot add the script: expected PATH=FILE" --add-script foo $level 10
# A store path begins with "/": no script is ever loaded from another.
for path in data/levels/x/x.lua ./data/levels/x/x.lua "p.lua"; do
    wrong "--add-script \"$path=mine.txt\": a store path begins with \"/\"" --add-script "$path=mine.txt" $level 10
done
for seed in "" x -1 +3 " 3" "3 " 0x10 4294967296 99999999999999999999 "1$cr"; do
    shown=$(printf '%s' "$seed" | sed 's/\r/\\r/')
    wrong "--input \"random:$shown\": bad random seed: expected 0 to 4294967295 in decimal digits" \
        --input "random:$seed" $level 10
done
wrong "--input \"random:1\": a replay plays its own input" --input random:1 --replay-web 2
wrong "--input \"neutral\": a replay plays its own input" --input neutral --replay 3
wrong "LEVEL \"\": an empty level name" "" 10
# An option where a value should be (a value forgotten) is never taken as
# the value, whatever the option takes: OPTION VALUE WHAT-IT-TAKES.
while read -r option value takes; do
    wrong "$option \"$value\": expected $takes, not an option" $option $value $level 10
done <<EOF
--hashes --draw a file name
--hashes --help a file name
--check-hashes --seed a file name
--replay-file --replay-rules a file name
--input --hashes neutral, random:SEED, pilot or a file name
--add-script --save-replay PATH=FILE
--seed --difficulty a whole number
--difficulty --add-script 0, 1 or 2
--replay --replay-web a replay id
--replay-web --replay-file a replay id
--hashes --input a file name
--hashes --check-hashes a file name
--hashes --replay a file name
EOF
wrong "--hashes \"--draw\": expected a file name, not an option" $level 10 --then --hashes --draw $level 10
# A run takes each option once (but --add-script) and one replay.
wrong "--hashes \"b.txt\": --hashes \"a.txt\" is given already, and a run takes one" \
    --hashes a.txt --hashes b.txt $level 10
wrong "--seed \"2\": --seed \"1\" is given already, and a run takes one" --seed 1 --seed 2 $level 10
wrong "--replay-file \"mine.txt\": --replay \"1\" is given already, and a run takes one" --replay 1 --replay-file mine.txt
# One file for each store path: a second would take the first one's place.
twice="adds that store path already, and a run takes one file for each"
wrong "--add-script \"/p.lua=input.txt\": --add-script \"/p.lua=mine.txt\" $twice" \
    --add-script /p.lua=mine.txt --add-script /q.lua=chain.txt --add-script /p.lua=input.txt $level 10
wrong "--add-script \"/p.lua=mine.txt\": --add-script \"/p.lua=mine.txt\" $twice" \
    --add-script /p.lua=mine.txt --add-script /p.lua=mine.txt $level 10
# A named file is read only once the call is known good.
wrong "--seed \"-1\": $counts" --add-script /p.lua=missing.txt --seed -1 $level 10

# One file in two roles, by any name; a later run's wrong call stops the
# earlier ones too.
wrong "--hashes \"mine.txt\": the same file as --replay-file \"mine.txt\"" --replay-file mine.txt --hashes mine.txt
wrong "--hashes \"./mine.txt\": the same file as --replay-file \"link.txt\"" --replay-file link.txt --hashes ./mine.txt
wrong "--hashes \"input.txt\": the same file as --input \"input.txt\"" --input input.txt --hashes input.txt $level 10
wrong "--hashes \"link.txt\": the same file as --add-script \"mine.txt\"" \
    --add-script /p.lua=mine.txt --hashes link.txt $level 10
wrong "--hashes \"../w/chain.txt\": the same file as --check-hashes \"chain.txt\"" \
    --check-hashes chain.txt --hashes ../w/chain.txt $level 10
wrong "--hashes \"data/replay_local_1.txt\": the same file as --replay 1" --replay 1 --hashes data/replay_local_1.txt
wrong "--hashes \"chain.txt\" of run 1: the same file as --check-hashes \"chain.txt\" of run 2" \
    --hashes chain.txt $level 10 --then --check-hashes chain.txt $level 10
wrong "--hashes \"mine.txt\" of run 2: the same file as --add-script \"mine.txt\" of run 1" \
    --add-script /p.lua=mine.txt $level 10 --then --hashes mine.txt $level 10
wrong "--hashes \"./new.txt\" of run 2: the same file as --hashes \"new.txt\" of run 1" \
    --hashes new.txt $level 10 --then --hashes ./new.txt $level 20
wrong "--hashes \"missing.txt\" of run 2: the same file as --hashes \"dangling.txt\" of run 1" \
    --hashes dangling.txt $level 10 --then --hashes missing.txt $level 20
wrong "--replay-file \"mine.txt\" of run 2: its copy in the documents folder would go over --replay-file \"data/replay_web_0.txt\" of run 1" \
    --replay-file data/replay_web_0.txt --then --replay-file mine.txt
wrong "--replay-file \"mine.txt\" of run 1: its copy in the documents folder would go over --check-hashes \"data/replay_web_0.txt\" of run 2" \
    --replay-file mine.txt --then --check-hashes data/replay_web_0.txt $level 10
wrong "--replay-file \"mine.txt\": its copy in the documents folder would go over --hashes \"data/replay_web_0.txt.tmp\"" \
    --replay-file mine.txt --hashes data/replay_web_0.txt.tmp
wrong "--replay-file \"mine.txt\" of run 2: its copy in the documents folder would go over --input \"data/replay_web_0.txt\" of run 1" \
    --input data/replay_web_0.txt $level 10 --then --replay-file mine.txt
# The documents the game keeps, by name or through a link, made or not.
kept=": a file the game keeps in its documents folder, which the run may read or write"
for file in data/prefs.txt data/local_scores.txt data/web_scores.txt.bad data/replay_local_7.txt progress.txt \
    settings.txt link40.txt; do
    wrong "--hashes \"$file\"$kept" --hashes $file $level 10
done
wrong "--hashes \"data/prefs.txt.tmp\" of run 2$kept" $level 10 --then --hashes data/prefs.txt.tmp $level 10
for folder in data data/ ../w/data; do
    wrong "--hashes \"$folder\": the game's documents folder, which the run may read or write" --hashes $folder $level 10
done
# The resource folder and every name in it, by any name, made or not.
read="in the game's resource folder, which the run may read"
for file in app/native/README.md app/native/new.txt app/x.txt app/native res/README.md into.txt sound.wav; do
    wrong "--hashes \"$file\": $read" --hashes $file $level 10
done
wrong "--hashes \"app\": the game's resource folder, which the run may read" --hashes app $level 10

# Names from outside with control bytes, in the lines that show them.
name="$esc[2J$cr/x"
shown='\x1b[2J\r/x'
for option in --replay-file --input --check-hashes --add-script --hashes; do
    case $option in
        --replay-file) set -- --replay-file "$name" ;;
        --add-script) set -- --add-script "/p.lua=$name" $level 10 ;;
        *) set -- $option "$name" $level 10 ;;
    esac
    case $option in
        --hashes) want="$sim: cannot write $shown: No such file or directory" ;;
        *) want="$sim: cannot read $shown: No such file or directory" ;;
    esac
    "$sim" "$@" > /dev/null 2> ../errors.txt
    status=$?
    [ $status -eq 1 ] || fail "$option with control bytes: status $status"
    [ "$(cat ../errors.txt)" = "$want" ] || fail "$option with control bytes: said \"$(cat ../errors.txt)\""
done
: > "../$esc[2J$cr"
out=$("$sim" --seed 2 $level 1 --then --add-script "/p.lua=../$esc[2J$cr" $level 1 2> ../errors.txt)
printf '%s\n' "$out" | grep -qxF '== run 2: --add-script /p.lua=../\x1b[2J\r 1001 1' || fail "run line not escaped: $out"
# Each run has its own scripts: two runs may add one store path.
"$sim" --add-script /p.lua=mine.txt $level 1 --then --add-script /p.lua=input.txt $level 1 > /dev/null 2> ../errors.txt
status=$?
[ $status -eq 0 ] || fail "one store path in two runs: status $status: $(cat ../errors.txt)"
exit $failed
