#!/usr/bin/env python3
"""Checks that every text of res/texts.h decodes, as code page 932, to the
Japanese written beside it: the first double-quoted text of the comment right
above the constant. Constants that follow it without a comment of their own
are further pieces of the same text, and must appear in it in their order.

Usage: check_texts.py TEXTS_HEADER
"""

import re
import sys

CONSTANT = re.compile(r"^inline constexpr std::string_view (\w+)\s*=(.*)$")
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", '"': '"', "'": "'", "?": "?"}


def literal_bytes(source, name):
    """The bytes of a run of adjacent C++ string literals, as the compiler reads them."""
    out = bytearray()
    i = 0
    while i < len(source):
        if source[i].isspace():
            i += 1
            continue
        if source[i] != '"':
            raise ValueError(f"{name}: unexpected {source[i:i + 10]!r}")
        i += 1
        while source[i] != '"':
            c = source[i]
            if c != "\\":
                out += c.encode("ascii")
                i += 1
                continue
            if source[i + 1] == "x":
                # As in C++, every hexadecimal digit that follows belongs to the escape.
                digits = re.match(r"[0-9A-Fa-f]+", source[i + 2:]).group(0)
                value = int(digits, 16)
                if value > 0xFF:
                    raise ValueError(f"{name}: escape \\x{digits} is more than a byte")
                out.append(value)
                i += 2 + len(digits)
            else:
                out += ESCAPES[source[i + 1]].encode("ascii")
                i += 2
        i += 1
    return bytes(out)


def groups(lines):
    """The texts by the comment they stand under: lists of (line number, name, bytes),
    each with the Japanese in that comment's first double quotes, or None."""
    comment = []
    group = None
    i = 0
    while i < len(lines):
        line = lines[i].strip()
        match = CONSTANT.match(line)
        if line.startswith("//"):
            comment.append(line[2:].strip())
        elif line.startswith("inline constexpr") and not match:
            raise ValueError(f"line {i + 1}: a text that is no std::string_view: {line}")
        elif match:
            if comment or group is None:
                # Comment lines are wrapped at blanks; joined, they give the text back.
                quoted = re.search(r'"(.*?)"(?::|,|$)', " ".join(comment))
                group = (quoted.group(1) if quoted else None, [])
                yield group
            number = i + 1
            source = match.group(2)
            while not source.rstrip().endswith(";"):
                i += 1
                source += lines[i]
            group[1].append((number, match.group(1), literal_bytes(source.rstrip()[:-1], match.group(1))))
            comment = []
        else:
            comment = []
            group = None
        i += 1


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_texts.py TEXTS_HEADER")
    with open(sys.argv[1], encoding="utf-8") as header:
        lines = header.read().split("\n")
    failures = []
    count = 0
    for beside, pieces in list(groups(lines)):
        rest = beside
        for number, name, data in pieces:
            count += 1
            where = f"line {number}: {name}"
            try:
                decoded = data.decode("cp932")
            except UnicodeDecodeError as error:
                failures.append(f"{where}: not code page 932 ({error.reason} at byte {error.start})")
                continue
            if beside is None:
                failures.append(f"{where}: no Japanese in double quotes beside it")
            elif len(pieces) == 1 and decoded != beside:
                failures.append(f"{where}: decodes to {decoded!r}, not {beside!r}")
            elif len(pieces) > 1:
                # Pieces of one text, around the parts filled in when shown.
                found = rest.find(decoded)
                if found < 0:
                    failures.append(f"{where}: decodes to {decoded!r}, which {beside!r} "
                                    "does not hold there")
                else:
                    rest = rest[found + len(decoded):]
    for failure in failures:
        print(failure)
    if count == 0:
        print("no texts found")
        return 1
    print(f"{count} texts checked, {len(failures)} wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
