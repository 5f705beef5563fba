#!/usr/bin/env python3
"""Writes the help topic table, app/HelpTopicTable.inc, from the help's pages: a page named
"<topic>.html" lists the dialogs it describes in <meta name="dialogs" content="id id ...">, and every
dialog but the page's own maps to the page's topic. With --check it writes nothing and names the
dialogs of resources/ that no page describes and a table that is out of date (exit status 1)."""
import glob
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TABLE = os.path.join(ROOT, "app", "HelpTopicTable.inc")
DIALOG_CONTEXT_BASE = 131072

# Contexts of dialogs the program does not have, kept in the table so that their ids stay with the
# import page they share.
KEPT_ROWS = []

# Dialog templates that never show on their own: the one that measures dialog units and the
# prototype controls of the generic entry windows.
NEVER_SHOWN = {458, 479}


def page_dialogs():
    pages = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "help", "*.html"))):
        match = re.search(r'<meta name="dialogs" content="([0-9 ]*)">', open(path, encoding="utf-8").read())
        if match:
            pages[os.path.basename(path)] = [int(d) for d in match.group(1).split()]
    return pages


def resource_dialogs():
    ids = {}
    for header in glob.glob(os.path.join(ROOT, "resources", "*.h")):
        for name, value in re.findall(r"^\s*#define\s+(\w+)\s+(\d+)", open(header, encoding="utf-8").read(), re.M):
            ids[name] = int(value)
    dialogs = {}
    for script in glob.glob(os.path.join(ROOT, "resources", "*.rc2")):
        for name in re.findall(r"^\s*(\w+)\s+DIALOG(?:EX)?\s", open(script, encoding="utf-8").read(), re.M):
            dialogs[int(name) if name.isdigit() else ids[name]] = name
    return dialogs


def table_text(pages):
    rows = list(KEPT_ROWS)
    for page, dialogs in pages.items():
        topic = int(page[: -len(".html")]) if page[: -len(".html")].isdigit() else None
        if topic is None:
            sys.exit(f"{page} lists dialogs but is not named by a topic number")
        rows += [(DIALOG_CONTEXT_BASE + d, topic) for d in dialogs if DIALOG_CONTEXT_BASE + d != topic]
    rows.sort()
    lines = ["// Written by scripts/help-topics.py from the dialogs each page of help/ describes: do not edit."]
    lines += [f"{{{context}, {topic}}}," for context, topic in rows]
    return "\n".join(lines) + "\n"


def main():
    pages = page_dialogs()
    text = table_text(pages)
    if "--check" not in sys.argv:
        open(TABLE, "w", encoding="utf-8").write(text)
        return 0
    described = {d for dialogs in pages.values() for d in dialogs}
    missing = {d: n for d, n in resource_dialogs().items() if d not in described and d not in NEVER_SHOWN}
    for dialog, name in sorted(missing.items()):
        print(f"no help page describes dialog {dialog} ({name})")
    stale = not os.path.exists(TABLE) or open(TABLE, encoding="utf-8").read() != text
    if stale:
        print("app/HelpTopicTable.inc is out of date: run scripts/help-topics.py")
    return 1 if missing or stale else 0


if __name__ == "__main__":
    sys.exit(main())
