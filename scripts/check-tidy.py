#!/usr/bin/env python3
"""Runs clang-tidy with the project's .clang-tidy files over every project source of a built tree.

Any finding fails, and so does a gate that checked nothing: no compilation database, no project
source in it, or clang-tidy itself failing. A source whose last check was clean is not checked
again while nothing it reads has changed: the cache key holds the tool's version, the .clang-tidy
files that apply, the exact compile command, and the path and bytes of every file the compiler
read for it, from the build's own dependency list (ninja's). A source the build has no dependency
list for is always checked.

Usage: check-tidy.py [BUILD_DIR [SOURCE_ROOT]]   (default build/sanitize of this clone)
The cache lives in $VORNIX_CACHE_DIR/clang-tidy (default ~/.cache/vornix/clang-tidy).
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from pathlib import Path

FINDING = re.compile(r": (warning|error):")


def fail(message):
    print(f"clang-tidy: {message}", file=sys.stderr)
    sys.exit(1)


def tool_version():
    return subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True,
                          text=True).stdout


def entry_arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def entry_output(entry):
    """The object the entry compiles to: named by the database where it is new enough, else by
    the command's -o."""
    if "output" in entry:
        return entry["output"]
    arguments = entry_arguments(entry)
    for option, value in zip(arguments, arguments[1:]):
        if option == "-o":
            return value
    return None


def entry_file(entry):
    return (Path(entry["directory"]) / entry["file"]).resolve()


def ninja_dependencies(build):
    """Each object's dependency list as the compiler wrote it, for the objects ninja holds as
    up to date; nothing when the tree is not a ninja tree."""
    if not (build / ".ninja_deps").exists():
        return {}
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                             capture_output=True, text=True).stdout
    dependencies = {}
    current = None
    for line in listing.splitlines():
        if not line.strip():
            current = None
        elif not line[0].isspace():
            output, _, state = line.partition(": #deps")
            current = [] if "(VALID)" in state else None
            if current is not None:
                dependencies[output] = current
        elif current is not None:
            current.append(line.strip())
    return dependencies


def tidy_configurations(source):
    """The .clang-tidy files clang-tidy may read for the source: those of its folder and every
    folder above it."""
    found = []
    for folder in source.parents:
        candidate = folder / ".clang-tidy"
        if candidate.is_file():
            found.append(candidate)
    return found


class Hasher:
    def __init__(self, root, build):
        # Paths are hashed relative to the clone and the tree, so that every clone of the same
        # sources shares the cache.
        self.replacements = [(str(build), "<build>"), (str(root), "<root>")]
        self.file_digests = {}

    def portable(self, text):
        for path, name in self.replacements:
            text = text.replace(path, name)
        return text

    def file_digest(self, path):
        if path not in self.file_digests:
            try:
                self.file_digests[path] = hashlib.sha256(path.read_bytes()).hexdigest()
            except OSError:
                self.file_digests[path] = "missing"
        return self.file_digests[path]

    def key(self, version, source, entries, build, dependencies):
        digest = hashlib.sha256()
        digest.update(version.encode())
        for configuration in tidy_configurations(source):
            digest.update(self.portable(str(configuration)).encode())
            digest.update(self.file_digest(configuration).encode())
        for entry in entries:
            digest.update(self.portable(" ".join(entry_arguments(entry))).encode())
            digest.update(self.portable(entry["directory"]).encode())
            for dependency in dependencies[entry_output(entry)]:
                path = (build / dependency).resolve()
                digest.update(self.portable(str(path)).encode())
                digest.update(self.file_digest(path).encode())
        return digest.hexdigest()


def check(source, build):
    result = subprocess.run(
        ["clang-tidy", "-p", str(build), "--quiet", "-extra-arg=-Wno-unknown-warning-option",
         str(source)], capture_output=True, text=True)
    output = result.stdout + result.stderr
    return result.returncode == 0 and not FINDING.search(output), result.returncode, output


def main():
    clone = Path(__file__).resolve().parent.parent
    build = Path(sys.argv[1] if len(sys.argv) > 1 else clone / "build/sanitize").resolve()
    root = Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else clone
    database = build / "compile_commands.json"
    if not database.is_file():
        fail(f"no compilation database at {database}: configure the tree first")
    start = time.monotonic()

    # Every project source in the database, not the tree's generated ones; compared as paths,
    # so no character of the clone's path can change what is selected.
    sources = {}
    for entry in json.loads(database.read_text()):
        source = entry_file(entry)
        if source.is_relative_to(root) and not source.is_relative_to(build):
            sources.setdefault(source, []).append(entry)
    if not sources:
        fail(f"no project source under {root} in {database}")

    version = tool_version()
    dependencies = ninja_dependencies(build)
    hasher = Hasher(root, build)
    cache = Path(os.environ.get("VORNIX_CACHE_DIR", Path.home() / ".cache/vornix")) / "clang-tidy"
    cache.mkdir(parents=True, exist_ok=True)

    keys = {}
    to_check = []
    cached = 0
    for source, entries in sorted(sources.items()):
        if all(entry_output(entry) in dependencies for entry in entries):
            keys[source] = hasher.key(version, source, entries, build, dependencies)
            if (cache / keys[source]).exists():
                cached += 1
                continue
        to_check.append(source)

    findings = []
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        for source, (clean, status, output) in zip(
                to_check, pool.map(lambda s: check(s, build), to_check)):
            if clean:
                if source in keys:
                    (cache / keys[source]).touch()
            elif FINDING.search(output):
                findings.append(output)
            else:
                failures.append(f"{source}: clang-tidy exited {status}\n{output}")

    summary = (f"{len(sources)} sources, {len(to_check)} checked, {cached} clean since their last"
               f" check ({round(time.monotonic() - start)} s)")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        fail(f"the tool failed on {len(failures)} sources; {summary}")
    if findings:
        lines = sorted({line for output in findings for line in output.splitlines()
                        if FINDING.search(line)})
        print("\n".join(lines))
        fail(f"findings above; {summary}")
    print(f"clang-tidy: no findings; {summary}")


if __name__ == "__main__":
    main()
