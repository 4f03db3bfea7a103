#!/usr/bin/env python3
"""The whole game as one playtest: a start from the title, then every level's walkthrough in
turn, each running on from the exit of the one before, then an end.

    compose.py OUT START END LAST [--english] WALKTHROUGH... [--play GAME ARG...]

With --play it then plays OUT with the game and its arguments, and ends as the game does.

A walkthrough starts its level with the test shortcut `level N` and may queue random values
before it; here the level is started by the exit of the level before, so the shortcut goes,
and the queued values move to just before that exit's tap. What a walkthrough can only know
when it is played alone goes too, or is made to fit the whole game: the sounds heard before
its first action, the analytics events, and the states of the levels before it, which are
all done here, and its own, which is open here. English plays without the Chinese texts' checks.
After each exit but the last, the banner of the room escaped is checked over the next level.
"""
import re
import subprocess
import sys

ACTIONS = ("tap ", "select ", "press ", "release ")


def fail(message):
    sys.exit(f"compose.py: {message}")


def section(path, number, english):
    lines = open(path, encoding="utf-8").read().splitlines()
    start = next((i for i, l in enumerate(lines) if l.strip() == f"level {number}"), None)
    if start is None:
        fail(f"{path}: no line 'level {number}' starts the level")
    queued = [l for l in lines[:start] if l.startswith(("random ", "seed "))]
    body, acted = [f"# {path}"], False
    for line in lines[start + 1:]:
        acted = acted or line.startswith(ACTIONS)
        if line.startswith("expect events") or (line.startswith("expect sounds") and not acted):
            continue
        if english and line.startswith("expect text"):
            continue
        m = re.match(r"(expect (?:levels|saved)) (.*)", line)
        if m:
            states = m.group(2).split()
            states[:number - 1] = ["2"] * (number - 1)
            if states[number - 1] == "0":
                states[number - 1] = "1"
            line = f"{m.group(1)} {' '.join(states)}"
        body.append(line)
    return queued, body


def before_last_tap(lines, queued):
    if not queued:
        return lines
    last = max((i for i, l in enumerate(lines) if l.startswith("tap ")), default=None)
    if last is None:
        fail("no tap starts the next level")
    return lines[:last] + queued + lines[last:]


def with_escape_banner(body, number, english):
    """Right after the exit's tap, the banner of the room escaped lies over the next level."""
    exit_tap = max(i for i, l in enumerate(body) if l.startswith("tap "))
    line = f"Room {number} escaped!" if english else f"第 {number} 间密室，逃脱！"
    banner = ["expect shown level/escaped_mc", f'expect text level/escaped_mc/txt "{line}"']
    return body[:exit_tap + 1] + banner + body[exit_tap + 1:]


def main(argv):
    play = []
    if "--play" in argv:
        at = argv.index("--play")
        argv, play = argv[:at], argv[at + 1:]
    args = [a for a in argv if a != "--english"]
    english = len(args) != len(argv)
    if len(args) < 5:
        fail("usage: compose.py OUT START END LAST [--english] WALKTHROUGH... [--play GAME ARG...]")
    out, start, end, last, walkthroughs = args[0], args[1], args[2], int(args[3]), args[4:]
    by_number = {}
    for path in walkthroughs:
        m = re.search(r"level(\d\d)/walkthrough\.play$", path)
        if m:
            by_number[int(m.group(1))] = path
    script = open(start, encoding="utf-8").read().splitlines()
    for number in range(1, last + 1):
        if number not in by_number:
            fail(f"level {number} has no walkthrough")
        queued, body = section(by_number[number], number, english)
        following = f"level/scene{number + 1:02d}_1"
        if number < 15 and not any(l == f"expect shown {following}" for l in body):
            fail(f"{by_number[number]}: it stops before its exit: no 'expect shown {following}'")
        if number < 15:
            body = with_escape_banner(body, number, english)
        script = before_last_tap(script, queued) + [""] + body
    script += [""] + open(end, encoding="utf-8").read().splitlines()
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    if play:
        sys.exit(subprocess.call(play + ["--script", out]))


if __name__ == "__main__":
    main(sys.argv[1:])
