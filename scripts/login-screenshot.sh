#!/usr/bin/env bash
# Draws the main window on its login page into docs/login.png (see window-screenshot.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec "$root/scripts/window-screenshot.sh" 'LoginScreenshot.DISABLED_SavesTheLoginPage' "$root/docs/login.png"
