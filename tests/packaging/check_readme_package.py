#!/usr/bin/env python3
"""Runs the README's package command as a newcomer does, in a fresh copy of the source tree.

  check_readme_package.py SOURCE_DIR BUILD_DIR VERSION JOBS

In a copy of the tree with no build folder, the README's workflow command must leave the
package where the README's install line finds it. Then `cpack --preset deb`, which the README
offers after either of its commands, must make it again: once on what the workflow built (as
after scripts/run), once on the test preset's build of the program (as after scripts/test).
The copy keeps the layout of the source and build folders, so a compiler cache serves its build.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
from check_reproducible import tree_files  # noqa: E402


def readme_commands(source):
    """(package command, repack command, the package's path) as the README writes them."""
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    workflow = re.findall(r"^    (cmake --workflow --preset \S+)$", readme, re.MULTILINE)
    repack = re.findall(r"`(cpack --preset \S+)`", readme)
    install = re.findall(r"^    sudo apt install (\./\S+\.deb)$", readme, re.MULTILINE)
    if len(workflow) != 1 or len(set(repack)) != 1 or len(install) != 1:
        sys.exit(f"README.md should hold one package command, one repack command and one install "
                 f"line: found {workflow}, {repack}, {install}")
    return workflow[0], repack[0], install[0]


def run(command, cwd, env):
    print(f"$ {command}", flush=True)
    return subprocess.run(command, shell=True, cwd=cwd, env=env).returncode


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, build, version, jobs = sys.argv[1:]
    workflow, repack, package = readme_commands(source)
    arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                          check=True).stdout.strip()
    # The README names the file as an amd64 machine makes it.
    package = package.replace("_amd64.deb", f"_{arch}.deb")
    if os.path.basename(package) != f"parsiva_{version}_{arch}.deb":
        sys.exit(f"the README installs {package}, not the package of version {version}")

    failures = []
    work = tempfile.mkdtemp(prefix="readme-package-", dir=build)
    try:
        common = os.path.commonpath([source, build])
        tree = os.path.normpath(os.path.join(work, "tree", os.path.relpath(source, common)))
        for name in tree_files(source):
            target = os.path.join(tree, name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(source, name), target)
        made = os.path.join(tree, package)
        env = {**os.environ, "CMAKE_BUILD_PARALLEL_LEVEL": jobs}

        def packs(command, when):
            if os.path.exists(made):
                os.remove(made)
            if run(command, tree, env) != 0:
                failures.append(f"{command} failed {when}")
            elif not os.path.isfile(made):
                failures.append(f"{command} left no {package} {when}")
            else:
                fields = subprocess.run(["dpkg-deb", "-f", made, "Package", "Version"],
                                        capture_output=True, text=True).stdout.split()
                if fields != ["Package:", "parsiva", "Version:", version]:
                    failures.append(f"{package} made {when} is not parsiva {version}: {fields}")

        packs(workflow, "on a fresh tree")
        packs(repack, "after the program's own build")
        # What scripts/test leaves: the test preset's configuration of the same folder.
        for step in ("cmake --preset normal", "cmake --build --preset normal --target parsiva"):
            if run(step, tree, env) != 0:
                failures.append(f"{step} failed")
        if not failures:
            packs(repack, "after the test preset's build")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print(f"FAIL: {failure}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
