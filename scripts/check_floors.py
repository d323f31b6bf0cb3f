#!/usr/bin/env python3
"""Checks that rechnung/'s folders include one way (bottom to top).

Floors, lowest first (a file may include its own floor and any lower one):
  0  res        string tables, the resource module's declaration, res/art
  1  data       records, arithmetic, settings accessors, text lists
  2  output     drawing, printing, PDF
  3  dialogs, editor                      (side by side)
  4  views, settings, banking, import     (side by side)
  5  app        start-up, main frame, wiring; also rechnung/main.cpp
Clients outside the floors: tools/ (converters) and tests/ may include any
floor; no floor may include them.  handbuch/ holds no code.

An edge between two areas of one floor (dialogs<->editor, or among views,
settings, banking, import) is reported only when the areas include each other
(directly or round a circle).  That is checked twice: with each top folder as
one area (views/ <-> settings/ ...), and with each module folder of views/
(views/journal, views/liste, ...; the files directly in views/ as "views/*")
as an area of its own.
res/ holds only string tables and the declaration of the resource module:
any other file there is reported as misplaced.

Usage: check_floors.py [ROOT] [--tests] [--clients] [--all]
  ROOT      the source tree (default: the current directory), holding rechnung/
  --tests   also list what rechnung/tests include from the floors (reach-ups
            into app/ are marked); never changes the exit status
  --clients also list bench/ and fuzz/ includes of rechnung headers
  --all     print every edge between floors, not only the wrong-way ones
Exit status 1 when an upward or circular edge or a misplaced res/ file exists,
0 otherwise (2 for a tree it cannot read or a folder without a floor).
"""
import os
import re
import sys
from collections import defaultdict

FLOORS = {
    "res": 0,
    "data": 1,
    "output": 2,
    "dialogs": 3, "editor": 3,
    "views": 4, "settings": 4, "banking": 4, "import": 4,
    "app": 5, "main.cpp": 5,
}
CLIENTS = {"tools", "tests"}
NO_CODE = {"handbuch"}
FLOOR_NAMES = ["res(strings)", "data", "output", "dialogs|editor",
               "views|settings|banking|import", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CODE_EXT = (".h", ".hpp", ".cpp", ".cc", ".inc")


def top(rel):
    return rel.split("/", 1)[0]


def area(rel):
    """The fine area used for the circle check: views/<module> or the top folder."""
    parts = rel.split("/")
    if parts[0] == "views":
        return "views/" + parts[1] if len(parts) > 2 else "views/*"
    return parts[0]


# What res/ may hold: the string tables and the module's declaration.
RES_ALLOWED = re.compile(r"^res/(string_table\.h|strings(_\w+)?\.(h|cpp)|\w+_strings\.(h|cpp)"
                         r"|rechnung_module\.h|art/.*)$")


def files_under(base, skip_tests=True):
    for dirpath, dirnames, filenames in os.walk(base):
        rel_dir = os.path.relpath(dirpath, base)
        if skip_tests:
            dirnames[:] = [d for d in dirnames if d != "tests"]
        dirnames.sort()
        for f in sorted(filenames):
            if f.endswith(CODE_EXT):
                yield os.path.normpath(os.path.join(rel_dir, f))


def resolve(base, rel_file, inc):
    """Resolve an include against the including file's folder, then rechnung/."""
    here = os.path.dirname(rel_file)
    for cand in (os.path.normpath(os.path.join(here, inc)), os.path.normpath(inc)):
        if not cand.startswith("..") and os.path.isfile(os.path.join(base, cand)):
            return cand
    return None  # platform/, core/, ui/, generated rechnung_art.h, ...


def edges_of(base, rel_file):
    with open(os.path.join(base, rel_file), encoding="utf-8", errors="replace") as fh:
        for no, line in enumerate(fh, 1):
            m = INCLUDE.match(line)
            if m:
                target = resolve(base, rel_file, m.group(1))
                if target:
                    yield no, m.group(1), target


def circles(pairs):
    """Areas on a circle: strongly connected components with more than one area."""
    graph = defaultdict(set)
    for a, b in pairs:
        graph[a].add(b)
    index, low, stack, on, out, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = set()
            while True:
                w = stack.pop()
                on.discard(w)
                comp.add(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(comp)

    for v in sorted(set(graph) | {b for s in graph.values() for b in s}):
        if v not in index:
            visit(v)
    return out


def main(argv):
    flags = {a for a in argv[1:] if a.startswith("--")}
    args = [a for a in argv[1:] if not a.startswith("--")]
    root = os.path.abspath(args[0] if args else ".")
    base = os.path.join(root, "rechnung")
    if not os.path.isdir(base):
        print(f"no rechnung/ under {root}", file=sys.stderr)
        return 2

    unknown = sorted(d for d in os.listdir(base)
                     if d not in FLOORS and d not in CLIENTS and d not in NO_CODE
                     and d != "CMakeLists.txt")
    if unknown:
        print("folders without a floor (add them to FLOORS):", ", ".join(unknown))
        return 2

    upward, client_reached, sideways, every = [], [], [], []
    for rel in files_under(base):
        src = top(rel)
        if src in NO_CODE:
            continue
        for no, inc, target in edges_of(base, rel):
            dst = top(target)
            if dst in CLIENTS and src not in CLIENTS:
                client_reached.append((rel, no, inc))
                continue
            if src in CLIENTS or dst not in FLOORS or src not in FLOORS:
                continue
            fs, fd = FLOORS[src], FLOORS[dst]
            if src != dst or area(rel) != area(target):
                every.append((fs, fd, rel, no, inc))
            if fd > fs:
                upward.append((fs, fd, rel, no, inc))
            elif fd == fs and area(rel) != area(target):
                sideways.append((area(rel), area(target), rel, no, inc, target))

    why = defaultdict(set)  # edge -> which circle check found it
    for comp in circles({(e[0], e[1]) for e in sideways}):
        for e in sideways:
            if e[0] in comp and e[1] in comp:
                why[e].add("modules")
    for comp in circles({(top(e[2]), top(e[5])) for e in sideways if top(e[2]) != top(e[5])}):
        for e in sideways:
            if top(e[2]) in comp and top(e[5]) in comp and top(e[2]) != top(e[5]):
                why[e].add("folders")
    bad_side = sorted(why, key=lambda e: (e[2], e[3]))
    misplaced = [rel for rel in files_under(base) if top(rel) == "res" and not RES_ALLOWED.match(rel)]

    if "--all" in flags:
        print(f"== every edge between areas ({len(every)})")
        for fs, fd, rel, no, inc in every:
            print(f"  {FLOOR_NAMES[fs]:>30} -> {FLOOR_NAMES[fd]:<30} rechnung/{rel}:{no} \"{inc}\"")

    print(f"== upward edges ({len(upward)})")
    for fs, fd, rel, no, inc in sorted(upward, key=lambda e: (e[2], e[3])):
        print(f"  [{FLOOR_NAMES[fs]} -> {FLOOR_NAMES[fd]}] rechnung/{rel}:{no} \"{inc}\"")
    print(f"== edges on a circle between areas of one floor ({len(bad_side)})")
    for e in bad_side:
        a, b, rel, no, inc, _ = e
        print(f"  [{a} -> {b}; circle of {'+'.join(sorted(why[e]))}] rechnung/{rel}:{no} \"{inc}\"")
    print(f"== files in res/ that are not string tables ({len(misplaced)})")
    for rel in misplaced:
        print(f"  rechnung/{rel}")
    print(f"== floors including tools/ or tests/ ({len(client_reached)})")
    for rel, no, inc in client_reached:
        print(f"  rechnung/{rel}:{no} \"{inc}\"")

    if "--tests" in flags:
        tests = os.path.join(base, "tests")
        reach = defaultdict(list)
        for rel in files_under(tests, skip_tests=False):
            full_rel = os.path.join("tests", rel)
            for no, inc, target in edges_of(base, full_rel):
                dst = top(target)
                if dst in FLOORS:
                    reach[full_rel].append((FLOORS[dst], no, inc))
        print(f"== tests: files including floors ({len(reach)}); '^' marks a reach into app/")
        for rel in sorted(reach):
            hi = max(f for f, *_ in reach[rel])
            apps = [f"{inc}:{no}" for f, no, inc in reach[rel] if f == 5]
            mark = "^" if apps else " "
            extra = ("  app: " + ", ".join(apps)) if apps else ""
            print(f" {mark} rechnung/{rel}  highest={FLOOR_NAMES[hi]}{extra}")

    if "--clients" in flags:
        print("== bench/ and fuzz/ includes of rechnung headers")
        for client in ("bench", "fuzz"):
            cbase = os.path.join(root, client)
            if not os.path.isdir(cbase):
                continue
            for rel in files_under(cbase, skip_tests=False):
                with open(os.path.join(cbase, rel), encoding="utf-8", errors="replace") as fh:
                    for no, line in enumerate(fh, 1):
                        m = INCLUDE.match(line)
                        if m and os.path.isfile(os.path.join(base, m.group(1))):
                            print(f"  {client}/{rel}:{no} \"{m.group(1)}\"")

    return 1 if (upward or bad_side or client_reached or misplaced) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
