#!/usr/bin/env bash
# A private print server for the printing test: its own cupsd on a socket in FOLDER, with one
# virtual PDF printer "ZandavoPDF" (the cups-pdf back end, which writes each job as a PDF file
# into the folder its configuration names for the user). The machine's own print server and configuration are not
# used or changed.
#
#   cups-pdf-server.sh start FOLDER   prints "CUPS_SERVER=FOLDER/cups.sock" and
#                                     "CUPS_PDF_OUT=folder of the finished files" when ready
#   cups-pdf-server.sh stop FOLDER
# The documents the server received stay in FOLDER/spool (d<job>-<document>).
#
# Exit code 3 with a reason on stderr: no print server can run here (the test then skips).
set -uo pipefail

action=${1:-}
folder=${2:-}
[ -n "$action" ] && [ -n "$folder" ] || { echo "usage: $0 start|stop FOLDER" >&2; exit 2; }

unavailable() { echo "$*" >&2; exit 3; }

if [ "$action" = stop ]; then
    if [ -f "$folder/cupsd.pid" ]; then
        pid=$(cat "$folder/cupsd.pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        rm -f "$folder/cupsd.pid"
    fi
    exit 0
fi
[ "$action" = start ] || { echo "unknown action $action" >&2; exit 2; }

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
lpadmin=$(command -v lpadmin || echo /usr/sbin/lpadmin)
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$cupsd" ] || unavailable "cupsd is not installed (packages cups, printer-driver-cups-pdf)"
[ -x "$lpadmin" ] || unavailable "lpadmin is not installed (package cups-client)"
[ -e "$backend" ] || unavailable "the cups-pdf back end is not installed (package printer-driver-cups-pdf)"
[ -f "$ppd" ] || unavailable "the cups-pdf printer description is missing ($ppd)"
# The back end runs with the rights of the server; a server not started by root cannot run it.
[ "$(id -u)" = 0 ] || unavailable "the cups-pdf back end needs a print server run by root"

folder=$(cd "$folder" && pwd) || exit 2
mkdir -p "$folder"/{root/ppd,spool/tmp,cache,state,log}
chmod 0755 "$folder" "$folder"/root
chmod 0710 "$folder"/spool
chmod 1770 "$folder"/spool/tmp
socket="$folder/cups.sock"

cat > "$folder/root/cupsd.conf" <<EOF
Listen $socket
LogLevel warn
Browsing No
WebInterface No
PreserveJobFiles Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
cat > "$folder/root/cups-files.conf" <<EOF
ServerRoot $folder/root
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
EOF
"$cupsd" -f -c "$folder/root/cupsd.conf" -s "$folder/root/cups-files.conf" \
    >"$folder/log/cupsd.out" 2>&1 &
echo $! > "$folder/cupsd.pid"
for _ in $(seq 100); do
    [ -S "$socket" ] && break
    kill -0 "$(cat "$folder/cupsd.pid")" 2>/dev/null ||
        unavailable "cupsd did not start: $(tail -n 3 "$folder/log/cupsd.out" "$folder/log/error_log" 2>/dev/null)"
    sleep 0.1
done
[ -S "$socket" ] || unavailable "cupsd did not open its socket"

if ! "$lpadmin" -h "$socket" -p ZandavoPDF -E -v cups-pdf:/ -P "$ppd" \
        >"$folder/log/lpadmin.out" 2>&1; then
    "$0" stop "$folder"
    unavailable "lpadmin could not add the PDF queue: $(cat "$folder/log/lpadmin.out")"
fi
"$lpadmin" -h "$socket" -d ZandavoPDF >/dev/null 2>&1
echo "CUPS_SERVER=$socket"
# Where the back end puts the files of this user: its configuration's "Out", else its default.
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
[ -n "$out" ] || out='/var/spool/cups-pdf/${USER}'
out=${out//'${HOME}'/$home}
out=${out//'${USER}'/$user}
echo "CUPS_PDF_OUT=$out"
