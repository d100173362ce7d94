#!/usr/bin/env python3
"""Plant small plausible bugs (mutants) one at a time in the game's source and see which the tests miss.

A surviving mutant is a behaviour no test pins down: a flipped comparison, an off-by-one, a dropped call
(a save, a check, a notify), a swapped boolean, a limit or price one off. Run it from the project's root on
the lines you changed, then either add a test that kills each survivor or say why it cannot matter.

  scripts/mutants.py                                   # lines changed since main, 20 mutants
  scripts/mutants.py --since HEAD~5 -n 40
  scripts/mutants.py --files src/play/level src/screens -n 25 --log build/mutants.jsonl
  scripts/mutants.py --recheck build/mutants.jsonl     # the survivors of a log again, after new tests
  scripts/mutants.py --list --files src/bot            # the candidate sites; runs nothing

Each folder given to --files gets its own -n mutants, so one run samples several folders evenly. It builds
the `release` preset incrementally and runs the tests whose name starts with one of the mutated file's
folders under src/ (src/play/level/x.cpp: `play.`), plus `scenes.` (override with --tests REGEX), stopping
at the first failing test; it builds only their test programs. Builds and tests keep to --jobs (default 4: the machine is shared). Every file is
restored after each mutant, also on Ctrl-C. Mutants that do not compile are skipped. The summary counts
tried, killed and survived per folder; --log appends one JSON line per mutant, and a run given the log of
one that stopped part way skips the mutants already in it.
"""
import argparse, collections, json, pathlib, random, re, signal, subprocess, sys, time

OPERATORS = [  # (name, pattern, replacement); patterns are chosen to avoid templates, shifts and streams
    ("== to !=", r"(?<=[\w)\]]) == (?=[\w(!-])", " != "),
    ("!= to ==", r"(?<=[\w)\]]) != (?=[\w(!-])", " == "),
    ("< to <=", r"(?<=[\w)\]]) < (?=[\w(-])", " <= "),
    ("<= to <", r"(?<=[\w)\]]) <= (?=[\w(-])", " < "),
    ("> to >=", r"(?<=[\w)\]]) > (?=[\w(-])", " >= "),
    (">= to >", r"(?<=[\w)\]]) >= (?=[\w(-])", " > "),
    ("&& to ||", r" && ", " || "),
    ("|| to &&", r" \|\| ", " && "),
    ("true to false", r"\btrue\b", "false"),
    ("false to true", r"\bfalse\b", "true"),
    ("+ 1 to - 1", r" \+ 1\b", " - 1"),
    ("- 1 to + 1", r" - 1\b", " + 1"),
    ("+= to -=", r" \+= ", " -= "),
    ("-= to +=", r" -= ", " += "),
    ("++ dropped", r"(\+\+\w+|\w+\+\+);", ";"),
    ("! dropped", r"(?<=[( ])!(?=[\w(])", ""),
]
# A whole number of two or more in code (a price, a count, a limit, a size): one more. Not part of a
# name, a float, a hex or suffixed literal, an include or an array's size.
NUMBER = re.compile(r"(?<![\w.'])([2-9]|[1-9]\d+)(?![\w.'\]])")
CALL_LINE = re.compile(r"^(\s*)([A-Za-z_][\w:.>\-]*(?:\([^;]*\))?[.\->]*[A-Za-z_]\w*\(.*\));\s*$")
SKIP_LINE = re.compile(r"^\s*(//|\*|/\*|#)|static_assert|\bassert\(|LogInfo|LogDebug|Log\(")


def sh(cmd, **kw):
    # errors="replace": a failing test may print the bytes it was given (a UTF-8 test's do not decode)
    return subprocess.run(cmd, shell=True, capture_output=True, text=True, errors="replace", **kw)


def changed_lines(since):
    # From where this branch left `since`: what others landed there since is not this change.
    base = sh(f"git merge-base {since} HEAD").stdout.strip() or since
    out = sh(f"git diff -U0 {base} -- src").stdout
    sites, path = {}, None
    for line in out.splitlines():
        if line.startswith("+++ "):
            path = line[6:] if line.startswith("+++ b/") else None
        elif line.startswith("@@") and path:
            m = re.search(r"\+(\d+)(?:,(\d+))?", line)
            start, count = int(m.group(1)), int(m.group(2) or 1)
            sites.setdefault(path, set()).update(range(start, start + count))
    return sites


def in_string(code, at):
    return code[:at].count('"') % 2 == 1


def candidates(files_lines):
    found = []
    for path, lines in sorted(files_lines.items()):
        p = pathlib.Path(path)
        if p.suffix not in (".cpp", ".h") or not p.exists():
            continue
        text = p.read_text().splitlines()
        for n in sorted(lines):
            if n < 1 or n > len(text):
                continue
            src = text[n - 1]
            code = src.split("//")[0]
            if SKIP_LINE.search(src) or '"' in code and code.count('"') % 2:
                continue
            for name, pat, rep in OPERATORS:
                for m in re.finditer(pat, code):
                    if in_string(code, m.start()):
                        continue
                    new = src[:m.start()] + rep + src[m.end():]
                    if new != src:
                        found.append((path, n, name, src, new))
            for m in NUMBER.finditer(code):
                if in_string(code, m.start()) or code[m.end():m.end() + 1] == "[":
                    continue
                new = src[:m.start()] + str(int(m.group(1)) + 1) + src[m.end():]
                found.append((path, n, "number + 1", src, new))
            if CALL_LINE.match(code) and not re.match(r"^\s*(return|if|for|while|else|case)\b", code):
                found.append((path, n, "call dropped", src, CALL_LINE.sub(r"\1(void)0;  // mutant", code)))
    return found


def folder_of(path):
    return str(pathlib.Path(path).parent)


def pick(a):
    """The mutants to try: from a log's survivors, from whole folders or files, or from a diff."""
    if a.recheck:
        entries = [json.loads(line) for line in pathlib.Path(a.recheck).read_text().splitlines() if line.strip()]
        return [(e["path"], e["line"], e["name"], e["src"], e["new"]) for e in entries if e["verdict"] == "survived"]
    rng = random.Random(a.seed)
    if a.files:
        picked = []
        for f in a.files:  # every argument is sampled on its own, so small folders are not crowded out
            root = pathlib.Path(f)
            paths = sorted(q for q in root.rglob("*") if q.is_file()) if root.is_dir() else [root]
            sites = {str(q): set(range(1, len(q.read_text().splitlines()) + 1)) for q in paths if q.suffix in (".cpp", ".h")}
            cands = candidates(sites)
            rng.shuffle(cands)
            picked += cands if a.list else cands[: a.n]
        return picked
    since = a.since or ("main" if sh("git rev-parse -q --verify main").returncode == 0 else "HEAD~1")
    cands = candidates(changed_lines(since))
    rng.shuffle(cands)
    return cands if a.list else cands[: a.n]


def tests_for(path, a):
    if a.all:
        return "-E '^(soak|bench)\\.'"
    folders = "|".join(dict.fromkeys(list(pathlib.Path(path).parts[1:-1]) + ["scenes"]))  # e.g. play|level|scenes
    regex = a.tests or f"^({folders})\\."
    return f"-R '{regex}' -E '^(soak|bench)\\.'"


def build_targets(path, a):
    """The test programs the mutant's tests are in (tests/<folder> is tests_<folder>); all with --all or --tests."""
    if a.all or a.tests:
        return ""
    folders = list(pathlib.Path(path).parts[1:-1]) + ["scenes"]
    targets = [f"tests_{f}" for f in dict.fromkeys(folders) if any(pathlib.Path("tests", f).rglob("*_test.cpp"))]
    if "app" in folders:
        targets.append("hexpop")  # the app's tests run the game itself
    return " ".join(f"--target {t}" for t in targets)


def summary(results):
    per = collections.OrderedDict()
    for r in results:
        c = per.setdefault(folder_of(r["path"]), collections.Counter())
        c["tried"] += 1
        c[r["verdict"]] += 1
    print(f"\n{'folder':32} tried killed survived no-build")
    for folder, c in sorted(per.items()):
        print(f"{folder:32} {c['tried']:5} {c['killed']:6} {c['survived']:8} {c['no build']:8}")
    for r in results:
        if r["verdict"] == "survived":
            print(f"survivor {r['path']}:{r['line']} ({r['name']})\n  - {r['src'].strip()}\n  + {r['new'].strip()}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--since", help="git ref to diff against (default: main, else HEAD~1)")
    ap.add_argument("--files", nargs="+", help="mutate every line of these files or folders instead of a diff")
    ap.add_argument("--recheck", help="run the survivors recorded in this log again")
    ap.add_argument("-n", type=int, default=20, help="how many mutants to try (per --files argument; default 20)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--preset", default="release")
    ap.add_argument("--jobs", type=int, default=4, help="build and test jobs (default 4)")
    ap.add_argument("--tests", help="ctest -R regex (default: the file's folders and scenes)")
    ap.add_argument("--all", action="store_true", help="run every test (slow)")
    ap.add_argument("--timeout", type=int, default=60, help="seconds a test may take before it counts as failed (default 60)")
    ap.add_argument("--log", help="append one JSON line per mutant to this file")
    ap.add_argument("--list", action="store_true", help="list candidate sites and stop")
    a = ap.parse_args()
    if not pathlib.Path("CMakePresets.json").exists():
        sys.exit("run this from the project's root")
    picked = pick(a)
    if a.list or not picked:
        for path, n, name, src, new in picked:
            print(f"{path}:{n}: {name}: {src.strip()}")
        print(f"{len(picked)} candidate mutants" if picked else "no candidate mutants in the chosen lines")
        return
    build = f"cmake --build --preset {a.preset} -j {a.jobs}"
    if not pathlib.Path(f"build/{a.preset}").is_dir():
        sh(f"cmake --preset {a.preset}")
    if sh(build).returncode != 0:
        sys.exit(f"the {a.preset} build fails before any mutant (configure it with `cmake --preset {a.preset}`, then fix the build)")
    results, original = [], {}
    restore = lambda: [pathlib.Path(p).write_text(t) for p, t in original.items()]
    signal.signal(signal.SIGINT, lambda *_: (restore(), summary(results), sys.exit(130)))
    done = set()
    if a.log and pathlib.Path(a.log).exists() and not a.recheck:  # a run stopped part way goes on where it stopped
        earlier = [json.loads(line) for line in pathlib.Path(a.log).read_text().splitlines() if line.strip()]
        done = {(e["path"], e["line"], e["new"]) for e in earlier}
        results += [e for e in earlier if (e["path"], e["line"], e["new"]) in {(p, n, m) for p, n, _, _, m in picked}]
    log = open(a.log, "a") if a.log else None
    for i, (path, n, name, src, new) in enumerate(picked, 1):
        if (path, n, new) in done:
            continue
        p = pathlib.Path(path)
        if not p.exists():
            print(f"[{i}/{len(picked)}] {path}:{n} {name}: the file is gone, skipped", flush=True)
            continue
        original[path] = text = p.read_text()
        lines = text.split("\n")
        if n > len(lines) or lines[n - 1] != src:
            # The file changed since the log was written: the same line, if it is there once, moved.
            same = [k for k, line in enumerate(lines, 1) if line == src]
            if len(same) != 1:
                print(f"[{i}/{len(picked)}] {path}:{n} {name}: the line changed since, skipped", flush=True)
                continue
            n = same[0]
        lines[n - 1] = new
        p.write_text("\n".join(lines))
        t0 = time.time()
        failed = []
        try:
            if sh(f"{build} {build_targets(path, a)}").returncode != 0:
                verdict = "no build"
            else:
                r = sh(f"ctest --preset {a.preset} {tests_for(path, a)} -j {a.jobs} --stop-on-failure --timeout {a.timeout}")
                # Only the tests listed as failed: ctest lists skipped tests in the same form.
                failed = re.findall(r"^\s*\d+ - (\S+)", r.stdout.partition("tests FAILED:")[2], re.M)
                verdict = "killed" if r.returncode else "survived"
        finally:
            p.write_text(text)
        result = dict(path=path, line=n, name=name, src=src, new=new, verdict=verdict, by=failed[:1])
        results.append(result)
        if log:
            log.write(json.dumps(result) + "\n")
            log.flush()
        print(f"[{i}/{len(picked)}] {path}:{n} {name}: {verdict.upper() if verdict == 'survived' else verdict}"
              f" ({time.time() - t0:.0f} s)" + (f" by {failed[0]}" if failed else ""), flush=True)
    sh(build)
    summary(results)


if __name__ == "__main__":
    main()
