#!/bin/sh
# Every bad option of the sample backend ends it with exit code 2 and a message, before it
# serves anything.
backend=$1
status=0
for args in "--port abc" "--port 99999999999" "--port -1" "--port 80x" "--port ''" "--port" "--colour"; do
  err=$(eval "\"$backend\" $args" 2>&1 >/dev/null)
  code=$?
  if [ "$code" -ne 2 ] || [ -z "$err" ]; then
    echo "sample-backend $args: exit $code, message \"$err\"" >&2
    status=1
  fi
done
exit $status
