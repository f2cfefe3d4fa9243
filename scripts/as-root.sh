# Sourced by the install scripts: `as_root COMMAND...` runs a command as
# root, through sudo when this is not root and sudo is there.
sudo=""
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then sudo="sudo"; fi
as_root() {
  if [ "$(id -u)" -ne 0 ] && [ -z "$sudo" ]; then
    echo "error: this needs root: $*" >&2
    exit 1
  fi
  $sudo "$@"
}
