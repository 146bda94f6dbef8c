#!/usr/bin/env bash
# The stbsim and boxwright-cli programs together, as a shell user drives them.
#   programs_test.sh STBSIM CLI
set -euo pipefail
stbsim="$1"; cli="$2"
work=$(mktemp -d)
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# A profile that is not JSON is refused with a message and exit status 2.
echo "nonsense" > "$work/bad.json"
set +e; "$stbsim" --profile "$work/bad.json" > "$work/bad.out" 2>&1; rc=$?; set -e
[ "$rc" = 2 ] || fail "bad profile exit $rc"
grep -q "not a JSON object" "$work/bad.out" || fail "bad profile message: $(cat "$work/bad.out")"

"$stbsim" --listen 127.0.0.1:0 --port-file "$work/port" --password 246813 --password-answer 3 \
  --type "PROG-TEST V1" --trace "$work/trace.jsonl" > /dev/null &
sim=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(head -n1 "$work/port")

out=$("$cli" connect --ip 127.0.0.1 --port "$port" --password 246813)
echo "$out"
grep -q "key version 3" <<<"$out" || fail "no enciphered link"
grep -q "The connected STB Type is : PROG-TEST V1" <<<"$out" || fail "type not shown"
grep -q '"code":1024,"length":0,"body":"","enciphered":true' "$work/trace.jsonl" || fail "trace lacks the enciphered type query"

set +e; "$cli" connect --ip 127.0.0.1 --port "$port" --password 111111 > "$work/wrong.out"; rc=$?; set -e
[ "$rc" = 1 ] || fail "wrong password exit $rc"
grep -q "System Password may be error" "$work/wrong.out" || fail "wrong password not reported"
echo "programs test passed"
