#!/usr/bin/env bash
# Enciphers a UTF-8 story, reads it back, and checks that damage and misuse exit non-zero with a reason.
set -u
crypt=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
expect() {  # expect WHAT WANTED-STATUS command...
  local what=$1 wanted=$2
  shift 2
  "$@" >out.txt 2>err.txt
  local status=$?
  if { [ "$wanted" = 0 ] && [ $status -ne 0 ]; } || { [ "$wanted" != 0 ] && [ $status -eq 0 ]; }; then
    echo "FAIL: $what (exit $status)"; cat out.txt err.txt; failures=$((failures + 1))
  fi
}

printf '扉を開ける\n\n内側に目を向ける。\n' >plain.txt
expect "encode UTF-8" 0 "$crypt" encode plain.txt 物語.c.txt --pass 合言葉 --from-utf8
expect "decode" 0 "$crypt" decode 物語.c.txt --pass 合言葉
cmp -s out.txt plain.txt || { echo "FAIL: decoded text differs"; failures=$((failures + 1)); }
expect "check" 0 "$crypt" check 物語.c.txt --pass 合言葉

expect "wrong pass phrase" 1 "$crypt" check 物語.c.txt --pass Quandetris
grep -q '不正なデータ' err.txt || { echo "FAIL: wrong pass phrase not named"; failures=$((failures + 1)); }
sed '2s/^./-/' 物語.c.txt >damaged.c.txt
expect "damaged line" 1 "$crypt" decode damaged.c.txt --pass 合言葉
grep -q '不正な文字：-' err.txt || { echo "FAIL: damage not named"; failures=$((failures + 1)); }
expect "missing file" 1 "$crypt" check none.c.txt --pass 合言葉
grep -q '存在しないファイル' err.txt || { echo "FAIL: missing file not named"; failures=$((failures + 1)); }
expect "UTF-8 read as Shift-JIS" 1 "$crypt" encode plain.txt x.c.txt --pass p
expect "no pass phrase" 2 "$crypt" check 物語.c.txt
expect "unknown command" 2 "$crypt" shuffle 物語.c.txt --pass p

iconv -f UTF-8 -t CP932 plain.txt >plain.sjis.txt
expect "encode Shift-JIS" 0 "$crypt" encode plain.sjis.txt s.c.txt --pass p
expect "decode Shift-JIS source" 0 "$crypt" decode s.c.txt --pass p
cmp -s out.txt plain.txt || { echo "FAIL: Shift-JIS source decoded differently"; failures=$((failures + 1)); }

[ $failures -eq 0 ] && echo "all nevira-crypt checks passed"
exit $((failures > 0))
