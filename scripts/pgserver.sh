#!/usr/bin/env bash
# A private PostgreSQL server for the database tests:
#   scripts/pgserver.sh start DIR   initdb into DIR/data, listen on a Unix socket in DIR and on a
#                                   free port of 127.0.0.1, write DIR/env (PGHOST, PGPORT, PGUSER,
#                                   PGPASSFILE, PGDATABASE) for the tests to source
#   scripts/pgserver.sh stop DIR    stop it (the folder stays; remove it afterwards)
# The server runs as an unprivileged user: the invoking user, or, for root (CI), the
# postgres user of Debian's package. Local connections through the socket need no
# password; TCP connections ask for the password in DIR/pgpass (scram-sha-256).
set -euo pipefail
action=${1:?start or stop}
dir=${2:?a folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "pgserver: PostgreSQL is not installed (scripts/setup.sh)" >&2; exit 1; }

as_server() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "$action" in
start)
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
  password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  echo "$password" > "$dir/password"
  [ "$(id -u)" -eq 0 ] && chown postgres "$dir/password"
  as_server "$bin/initdb" -D "$dir/data" -U tarvin --pwfile="$dir/password" \
    --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log"
  rm -f "$dir/password"
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  as_server "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off" start >/dev/null
  umask 077
  echo "127.0.0.1:$port:*:tarvin:$password" > "$dir/pgpass"
  cat > "$dir/env" <<ENV
export PGHOST=$dir
export PGPORT=$port
export PGUSER=tarvin
export PGDATABASE=postgres
export PGPASSFILE=$dir/pgpass
ENV
  echo "pgserver: PostgreSQL running in $dir on port $port"
  ;;
stop)
  [ -d "$dir/data" ] && as_server "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
