#!/usr/bin/env bash
# Installs what is missing, builds the VST3 bundle, installs it into ~/.vst3 and shows it at work.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$repo/scripts/setup.sh"
# A tree of its own, without the tests (the test command configures them in out/build).
build_tree install -DBUILD_TESTING=OFF -- Tonvisor_VST3 tonvisor_demo tonvisor_measure tonvisor_screenshot

bundle="$repo/out/install/build/Tonvisor_artefacts/Release/VST3/Varnel_Tonvisor.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Varnel_Tonvisor.vst3"
cp -r "$bundle" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Varnel_Tonvisor.vst3"
echo

"$repo/out/install/demo/tonvisor_demo"
echo
"$repo/out/install/demo/tonvisor_screenshot" "$repo/out/tonvisor-window.png"
echo "Picture of the window measuring the peak below (magnitude and phase): $repo/out/tonvisor-window.png"
echo
# Ends with the verdict line, and fails with it.
"$repo/out/install/demo/tonvisor_measure"
