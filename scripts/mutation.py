#!/usr/bin/env python3
"""The mutation score of the portable core: how many small faults the native tests catch.

Makes mutants of the portable sources (src/** without _win32 in the name, and
tools/setuppack without its Windows platform file), one at a time: a comparison
flipped, && and || swapped, an integer constant moved by one, an if-condition
negated, a statement removed. Each mutant is built in build/mutation (the native
preset's settings) and the native tests are run against it. A mutant that does
not build is not counted. Prints killed, survived and timed out, and every
survivor as file:line with its change.

Usage: scripts/mutation.py [--seed N] [--sample N | --all] [--timeout S] [--list]
A sample of 300 with the default seed takes about half an hour on 2 cores.
"""
import argparse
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


def all_mutants():
    mutants = []
    for path in portable_sources():
        lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
        for number, line in enumerate(lines, 1):
            for description, new_line in mutants_of_line(line):
                mutants.append((path, number, description, new_line))
    return mutants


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


def run_tests(timeout):
    """The native tests with their temporary files in build/mutation/tmp, emptied after the run."""
    scratch = BUILD / "tmp"
    remove_scratch(scratch)
    scratch.mkdir(exist_ok=True)
    os.environ["TMPDIR"] = str(scratch)
    try:
        return run(["ctest", "--test-dir", str(BUILD), "-j", str(os.cpu_count() or 2), "--stop-on-failure"],
                   timeout=timeout, preexec_fn=limit_file_size)
    finally:
        remove_scratch(scratch)


def configure():
    if not (BUILD / "build.ninja").exists():
        # Unoptimised and without debug information: a mutant builds in half the time, and the tests run as fast.
        subprocess.run(["cmake", "--preset", "native", "-B", str(BUILD), "-DCMAKE_BUILD_TYPE=None",
                        "-DCMAKE_CXX_FLAGS=-O0"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    if run(["cmake", "--build", str(BUILD), "-j", str(os.cpu_count() or 2)]).returncode != 0:
        sys.exit("mutation.py: the unmutated tree does not build in build/mutation")
    if run_tests(timeout=None).returncode != 0:
        sys.exit("mutation.py: the native tests fail without any mutant, as this script runs them")


def try_mutant(path, number, new_line, timeout):
    original = path.read_bytes()
    lines = original.decode("utf-8").splitlines(keepends=True)
    lines[number - 1] = new_line
    try:
        path.write_text("".join(lines), encoding="utf-8")
        if run(["cmake", "--build", str(BUILD), "-j", str(os.cpu_count() or 2)]).returncode != 0:
            return "not built"
        try:
            tests = run_tests(timeout)
        except subprocess.TimeoutExpired:
            return "timed out"
        return "killed" if tests.returncode != 0 else "survived"
    finally:
        path.write_bytes(original)


def survivors_of(output, mutants):
    """The mutants an earlier run's output lists as survivors, from its summary or its progress lines."""
    listed = set(re.findall(r"^(?:  survived:|\[\d+/\d+\] survived ) +(\S+):(\d+): (.+?)(?:: .*)?$", output, re.MULTILINE))
    return [m for m in mutants if (str(m[0].relative_to(ROOT)), str(m[1]), m[2]) in listed]


def stop(signum, frame):
    raise KeyboardInterrupt  # unwinds through try_mutant, which puts the source back


def main():
    signal.signal(signal.SIGTERM, stop)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=20)
    parser.add_argument("--sample", type=int, default=300)
    parser.add_argument("--all", action="store_true", help="every mutant instead of a sample")
    parser.add_argument("--timeout", type=int, default=60, help="seconds for one run of the tests")
    parser.add_argument("--list", action="store_true", help="only list the chosen mutants")
    parser.add_argument("--start", type=int, default=1, metavar="N",
                        help="begin at the Nth chosen mutant (to go on after a stopped run)")
    parser.add_argument("--survivors-of", metavar="OUTPUT",
                        help="only the survivors an earlier run printed (its output saved to this file)")
    args = parser.parse_args()

    mutants = all_mutants()
    if args.survivors_of:
        chosen = survivors_of(Path(args.survivors_of).read_text(encoding="utf-8"), mutants)
    elif args.all:
        chosen = mutants
    else:
        chosen = random.Random(args.seed).sample(mutants, min(args.sample, len(mutants)))
    chosen.sort(key=lambda m: (str(m[0]), m[1]))
    print(f"{len(mutants)} mutants in {len(portable_sources())} files; trying {len(chosen)}"
          + ("" if args.all or args.survivors_of else f" (seed {args.seed})"))
    if args.list:
        for path, number, description, _ in chosen:
            print(f"  {path.relative_to(ROOT)}:{number}: {description}")
        return
    configure()
    counts = {"killed": 0, "survived": 0, "timed out": 0, "not built": 0}
    survivors = []
    started = time.time()
    try:
        for index, (path, number, description, new_line) in enumerate(chosen, 1):
            if index < args.start:
                continue
            result = try_mutant(path, number, new_line, args.timeout)
            counts[result] += 1
            where = f"{path.relative_to(ROOT)}:{number}"
            print(f"[{index}/{len(chosen)}] {result:9} {where}: {description}", flush=True)
            if result == "survived":
                survivors.append(f"{where}: {description}: {new_line.strip()}")
    finally:
        run(["cmake", "--build", str(BUILD), "-j", str(os.cpu_count() or 2)])  # leave the build unmutated
    counted = counts["killed"] + counts["survived"] + counts["timed out"]
    score = 100.0 * (counts["killed"] + counts["timed out"]) / counted if counted else 0.0
    print(f"\nkilled {counts['killed']}, survived {counts['survived']}, timed out {counts['timed out']}"
          f" (not built, not counted: {counts['not built']}); score {score:.1f}% in {time.time() - started:.0f} s")
    for survivor in survivors:
        print(f"  survived: {survivor}")


if __name__ == "__main__":
    main()
