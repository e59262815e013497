#!/usr/bin/env python3
"""The mutation score of the portable core: how many small faults the native tests catch.

Makes mutants of the portable sources (src/** without _win32 in the name, and
tools/setuppack without its Windows platform file), one at a time: a comparison
flipped, && and || swapped, an integer constant moved by one, an if-condition
negated, a statement removed. Each mutant is built in build/mutation (the native
preset's settings) and the native tests are run against it; one they miss is
built again in build/mutation-asan (the sanitizer preset's) and its tests run
there. A mutant that does not build is not counted, nor one judged equivalent
in scripts/mutation-equivalents.txt. Prints killed, survived and timed out per
folder, and every survivor with its id, file:line and change.

A mutant's id is a hash of its file's path, the line's text and the changed
text, never of the line number or the rest of the file: the sample (the
mutants whose ids, hashed with the seed, are lowest) keeps a mutant however the
code around it changes, so two runs' scores compare.

Usage: scripts/mutation.py [--seed N] [--sample N | --all] [--timeout S] [--list]
"""
import argparse
import collections
import hashlib
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "mutation"
SANITIZER_BUILD = ROOT / "build" / "mutation-asan"
EQUIVALENTS = ROOT / "scripts" / "mutation-equivalents.txt"
IDENT = re.compile(r"[0-9a-f]{12}")

Mutant = collections.namedtuple("Mutant", "path number description new_line ident")

COMPARISONS = [("==", "!="), ("!=", "=="), ("<=", ">"), (">=", "<"), (" < ", " >= "), (" > ", " <= ")]
LOGICAL = [("&&", "||"), ("||", "&&")]
SKIPPED_LINE = re.compile(r"^\s*(#|//|\*|/\*|static_assert|template|using |namespace|case |default:|return;|break;)")
STATEMENT = re.compile(r"^\s*[A-Za-z_][\w:.\->\[\]()]*(\(.*\)|\s*[-+*/|&]?=\s*.+|\+\+|--);\s*$")
INTEGER = re.compile(r"(?<![\w.])(\d+)(?![\w.'])")


def portable_sources():
    files = [p for p in (ROOT / "src").rglob("*") if p.suffix in (".cpp", ".h", ".inl") and "_win32" not in p.name]
    files += [p for p in (ROOT / "tools" / "setuppack").glob("*") if p.suffix in (".cpp", ".h")
              and "win32" not in p.name]
    return sorted(files)


def code_part(line):
    """The line without a trailing // comment and with string and character literals blanked."""
    blanked = re.sub(r'"(\\.|[^"\\])*"', lambda m: '"' + " " * (len(m.group()) - 2) + '"', line)
    blanked = re.sub(r"'(\\.|[^'\\])'", lambda m: "'" + " " * (len(m.group()) - 2) + "'", blanked)
    cut = blanked.find("//")
    return blanked if cut < 0 else blanked[:cut]


def matching_paren(text, open_at):
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def mutants_of_line(line):
    """(description, new line) for every mutation of one line."""
    code = code_part(line)
    if SKIPPED_LINE.match(code) or not code.strip():
        return []
    found = []
    for old, new in COMPARISONS + LOGICAL:
        start = 0
        while (at := code.find(old, start)) >= 0:
            if not (old.strip() in "<>" and ("<<" in code[at - 1:at + 3] or ">>" in code[at - 1:at + 3])):
                found.append((f"'{old.strip()}' -> '{new.strip()}'", line[:at] + new + line[at + len(old):]))
            start = at + len(old)
    for match in INTEGER.finditer(code):
        value = int(match.group(1))
        for moved in ([value + 1, value - 1] if value > 0 else [value + 1]):
            found.append((f"{value} -> {moved}", line[:match.start(1)] + str(moved) + line[match.end(1):]))
    for match in re.finditer(r"\bif \(", code):
        close = matching_paren(code, match.end() - 1)
        if close > 0:
            inner = line[match.end():close]
            found.append(("if condition negated", line[:match.end()] + "!(" + inner + ")" + line[close:]))
    if STATEMENT.match(code) and not code.strip().startswith(("const ", "auto ", "std::")):
        indent = line[: len(line) - len(line.lstrip())]
        found.append(("statement removed", indent + ";\n"))
    return found


def digest(text):
    return hashlib.sha256(text.encode("utf-8")).hexdigest()


def all_mutants():
    mutants = []
    for path in portable_sources():
        where = path.relative_to(ROOT).as_posix()
        lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
        seen = collections.Counter()  # a line repeated in one file: its copies count in order
        for number, line in enumerate(lines, 1):
            for description, new_line in mutants_of_line(line):
                key = f"{where}\n{line.strip()}\n{new_line.strip()}"
                seen[key] += 1
                ident = digest(f"{key}\n{seen[key]}")[:12]
                mutants.append(Mutant(path, number, description, new_line, ident))
    return mutants


def stable_sample(mutants, size, seed):
    """The size mutants whose ids rank lowest under the seed: a new mutant elsewhere moves none of the others."""
    return sorted(mutants, key=lambda m: digest(f"{seed}:{m.ident}"))[:size]


def read_equivalents(path):
    """Ids of mutants judged equivalent: the first word of each line that is not a comment."""
    idents = set()
    for line in path.read_text(encoding="utf-8").splitlines() if path.exists() else []:
        words = line.split("#", 1)[0].split()
        if words:
            if not IDENT.fullmatch(words[0]):
                sys.exit(f"mutation.py: {path.name}: not a mutant id: {words[0]}")
            idents.add(words[0])
    return idents


def run(command, timeout=None, preexec_fn=None):
    """Runs command in a process group of its own, so that a timeout ends the tests it started too."""
    with subprocess.Popen(command, cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          preexec_fn=preexec_fn, start_new_session=True) as process:
        try:
            process.wait(timeout=timeout)
        except BaseException:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            raise
        return process


def limit_file_size():
    # A mutant that loops on a write would fill the disk, this script's own
    # restoring write included: a file past 8 GiB ends the test instead (the
    # packer's tests make a sparse file just under 4 GiB).
    resource.setrlimit(resource.RLIMIT_FSIZE, (1 << 33, 1 << 33))


def remove_scratch(scratch):
    # A test stopped half-way may leave its small file system mounted inside.
    with open("/proc/mounts", encoding="utf-8") as mounts:
        for mount_point in [line.split()[1] for line in mounts]:
            if mount_point.startswith(str(scratch) + "/"):
                subprocess.run(["umount", "-l", mount_point], stderr=subprocess.DEVNULL, check=False)
    shutil.rmtree(scratch, ignore_errors=True)


def run_tests(build, timeout):
    """The tests of one build with their temporary files in its tmp folder, emptied after the run."""
    scratch = build / "tmp"
    remove_scratch(scratch)
    scratch.mkdir(exist_ok=True)
    os.environ["TMPDIR"] = str(scratch)
    try:
        return run(["ctest", "--test-dir", str(build), "-j", str(os.cpu_count() or 2), "--stop-on-failure"],
                   timeout=timeout, preexec_fn=limit_file_size)
    finally:
        remove_scratch(scratch)


def build_tree(build):
    return run(["cmake", "--build", str(build), "-j", str(os.cpu_count() or 2)]).returncode == 0


def configure(builds):
    # Unoptimised and without debug information: a mutant builds in half the time, and the tests run as fast.
    settings = {BUILD: ["native", "-DCMAKE_BUILD_TYPE=None", "-DCMAKE_CXX_FLAGS=-O0"],
                SANITIZER_BUILD: ["native-asan", "-DCMAKE_BUILD_TYPE=None", "-DCMAKE_CXX_FLAGS=-O0"]}
    for build in builds:
        if not (build / "build.ninja").exists():
            subprocess.run(["cmake", "--preset", settings[build][0], "-B", str(build)] + settings[build][1:],
                           cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        if not build_tree(build):
            sys.exit(f"mutation.py: the unmutated tree does not build in {build.relative_to(ROOT)}")
        if run_tests(build, timeout=None).returncode != 0:
            sys.exit(f"mutation.py: the tests of {build.relative_to(ROOT)} fail without any mutant")


def verdict(builds, timeout):
    """Killed by the first build whose tests fail; a build of the mutant that fails is not counted."""
    for stage, build in enumerate(builds):
        if not build_tree(build):
            return "not built"
        try:
            tests = run_tests(build, timeout * (1 if stage == 0 else 3))  # the sanitizers slow the tests
        except subprocess.TimeoutExpired:
            return "timed out"
        if tests.returncode != 0:
            return "killed" if stage == 0 else "killed (sanitizers)"
    return "survived"


def try_mutant(mutant, builds, timeout):
    original = mutant.path.read_bytes()
    lines = original.decode("utf-8").splitlines(keepends=True)
    lines[mutant.number - 1] = mutant.new_line
    try:
        mutant.path.write_text("".join(lines), encoding="utf-8")
        return verdict(builds, timeout)
    finally:
        mutant.path.write_bytes(original)


def survivors_of(output, mutants):
    """The mutants an earlier run's output lists as survivors, from its summary or its progress lines."""
    listed = set(re.findall(r"^(?:\[\d+/\d+\] survived +|  survived: )([0-9a-f]{12}) ", output, re.MULTILINE))
    return [m for m in mutants if m.ident in listed]


def folder_of(mutant):
    return mutant.path.parent.relative_to(ROOT).as_posix()


RESULTS = ["killed", "killed (sanitizers)", "timed out", "survived", "equivalent", "not built"]


def print_scores(tally):
    """Per folder and in total: the killed and timed-out share of the counted (built, not equivalent) mutants."""
    def line(name, counts):
        counted = counts["killed"] + counts["killed (sanitizers)"] + counts["timed out"] + counts["survived"]
        score = f"{100.0 * (counted - counts['survived']) / counted:5.1f}%" if counted else "    -"
        print(f"  {name:24} {score} " + " ".join(f"{counts[r]:>{max(len(r), 4)}}" for r in RESULTS))

    print(f"\n  {'folder':24} {'score':6} " + " ".join(f"{r:>4}" for r in RESULTS))
    total = collections.Counter()
    for folder in sorted(tally):
        line(folder, tally[folder])
        total.update(tally[folder])
    line("all", total)


def stop(signum, frame):
    raise KeyboardInterrupt  # unwinds through try_mutant, which puts the source back


def main():
    signal.signal(signal.SIGTERM, stop)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=20)
    parser.add_argument("--sample", type=int, default=300)
    parser.add_argument("--all", action="store_true", help="every mutant instead of a sample")
    parser.add_argument("--timeout", type=int, default=60, help="seconds for one run of the native tests")
    parser.add_argument("--no-sanitizers", action="store_true", help="the native tests only")
    parser.add_argument("--list", action="store_true", help="only list the chosen mutants")
    parser.add_argument("--start", type=int, default=1, metavar="N",
                        help="begin at the Nth chosen mutant (to go on after a stopped run)")
    parser.add_argument("--survivors-of", metavar="OUTPUT",
                        help="only the survivors an earlier run printed (its output saved to this file)")
    args = parser.parse_args()

    mutants = all_mutants()
    equivalents = read_equivalents(EQUIVALENTS)
    stale = equivalents - {m.ident for m in mutants}
    if stale:
        print(f"{EQUIVALENTS.name}: no mutant has these ids any more: {' '.join(sorted(stale))}")
    if args.survivors_of:
        chosen = survivors_of(Path(args.survivors_of).read_text(encoding="utf-8"), mutants)
    elif args.all:
        chosen = mutants
    else:
        chosen = stable_sample(mutants, args.sample, args.seed)
    chosen.sort(key=lambda m: (str(m.path), m.number))
    print(f"{len(mutants)} mutants in {len(portable_sources())} files; trying {len(chosen)}"
          + ("" if args.all or args.survivors_of else f" (seed {args.seed})"))
    if args.list:
        for m in chosen:
            mark = " (equivalent)" if m.ident in equivalents else ""
            print(f"  {m.ident} {m.path.relative_to(ROOT)}:{m.number}: {m.description}{mark}")
        return
    builds = [BUILD] if args.no_sanitizers else [BUILD, SANITIZER_BUILD]
    configure(builds)
    tally = collections.defaultdict(collections.Counter)
    survivors = []
    started = time.time()
    try:
        for index, mutant in enumerate(chosen, 1):
            if index < args.start:
                continue
            equivalent = mutant.ident in equivalents
            result = "equivalent" if equivalent else try_mutant(mutant, builds, args.timeout)
            tally[folder_of(mutant)][result] += 1
            where = f"{mutant.path.relative_to(ROOT)}:{mutant.number}"
            print(f"[{index}/{len(chosen)}] {result:9} {mutant.ident} {where}: {mutant.description}", flush=True)
            if result == "survived":
                survivors.append(f"{mutant.ident} {where}: {mutant.description}: {mutant.new_line.strip()}")
    finally:
        for build in builds:
            build_tree(build)  # leave the builds unmutated
    print_scores(tally)
    print(f"in {time.time() - started:.0f} s")
    for survivor in survivors:
        print(f"  survived: {survivor}")


if __name__ == "__main__":
    main()
