#!/usr/bin/env python3
"""Every crash state of every save, checked.

Each write path of kvdtool and of the editor's state folder runs once under
strace in a scratch folder. Its system calls become operations on a model of
the files (names, contents, modes, ACLs); every prefix of them is then turned
into the states a crash could leave, under two models:

  conservative: data lasts only after its file's fsync, a name only after
    its folder's fsync, an inode's mode and ACL only after its fsync; any
    other pending operation may be lost, or kept while others are lost
    (a pending write may also be torn); an inode's pending metadata changes
    last in order.
  ordered: everything lasts in program order up to the crash, the last
    write possibly torn (close to ext4 with data=ordered).

Each distinct state is made for real in a scratch folder and checked: the
target is its old or its new content whole, or torn with the whole old content
in a backup that the next start names; nothing private is readable by anyone
the target (or, in the state folder, anyone but the user) denies; what a
step that the program reported as done promised is there; and the next run
clears every temporary file. A writer that renames before its sync must be
caught, or the test fails.
"""

import argparse
import base64
import itertools
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile

TEMPORARY = re.compile(r"^\.kvdedit-[a-z0-9]{8}$")
NOBODY = 65534
TRACED = ("openat,open,creat,write,pwrite64,ftruncate,fsync,fdatasync,close,rename,"
          "renameat,renameat2,link,linkat,unlink,unlinkat,mkdir,mkdirat,fchmod,fchmodat,"
          "fchown,fchownat,fsetxattr,dup,dup2,dup3,fcntl")
ACL_NAME = "system.posix_acl_access"


# ---- the model ----------------------------------------------------------

class Inode:
    def __init__(self, kind, data=b"", mode=0o644, uid=0, gid=0, acl=None):
        self.kind, self.data, self.mode, self.uid, self.gid, self.acl = (
            kind, data, mode, uid, gid, acl)

    def copy(self):
        return Inode(self.kind, self.data, self.mode, self.uid, self.gid, self.acl)


class World:
    """Names (paths relative to the scratch root) and inodes."""

    def __init__(self):
        self.names = {}
        self.inodes = {}

    def copy(self):
        world = World()
        world.names = dict(self.names)
        world.inodes = {number: inode.copy() for number, inode in self.inodes.items()}
        return world

    def key(self):
        return tuple(sorted(
            (path, inode.kind, inode.data, inode.mode, inode.uid, inode.acl)
            for path, number in self.names.items()
            for inode in [self.inodes[number]]))


def read_world(root):
    world = World()
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            path = os.path.join(folder, name)
            status = os.lstat(path)
            relative = os.path.relpath(path, root)
            kind = "d" if stat.S_ISDIR(status.st_mode) else "f"
            try:
                acl = os.getxattr(path, ACL_NAME, follow_symlinks=False)
            except OSError:
                acl = None
            if stat.S_ISLNK(status.st_mode):
                kind, data = "l", os.readlink(path).encode()
            else:
                data = open(path, "rb").read() if kind == "f" else b""
            number = (status.st_dev, status.st_ino)
            world.inodes[number] = Inode(kind, data, stat.S_IMODE(status.st_mode),
                                         status.st_uid, status.st_gid, acl)
            world.names[relative] = number
    return world


def make_world(world, root):
    """Makes the state for real; hard links stay links."""
    made = {}
    for path in sorted(world.names, key=lambda p: p.count("/")):
        inode = world.inodes[world.names[path]]
        full = os.path.join(root, path)
        if not os.path.isdir(os.path.dirname(full)):
            continue
        if inode.kind == "d":
            os.mkdir(full)
        elif inode.kind == "l":
            os.symlink(inode.data.decode(), full)
            continue
        elif world.names[path] in made:
            os.link(made[world.names[path]], full)
            continue
        else:
            with open(full, "wb") as file:
                file.write(inode.data)
            made[world.names[path]] = full
        os.chown(full, inode.uid, inode.gid)
        os.chmod(full, inode.mode)
        if inode.acl is not None:
            os.setxattr(full, ACL_NAME, inode.acl)


# ---- reading the trace ----------------------------------------------------

LINE = re.compile(r"^(\d+) +(\w+)\((.*)\) += (-?\d+|\?)")


def split_arguments(text):
    parts, depth, current, quoted = [], 0, "", False
    for i, c in enumerate(text):
        if quoted:
            current += c
            if c == '"' and text[i - 1] != "\\":
                quoted = False
            continue
        if c == '"':
            quoted = True
        elif c in "[{(":
            depth += 1
        elif c in "]})":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
            continue
        current += c
    if current.strip():
        parts.append(current.strip())
    return parts


def string_of(argument):
    text = argument.split('"')[1] if '"' in argument else ""
    return bytes(int(h, 16) for h in re.findall(r"\\x([0-9a-f]{2})", text))


def joined_lines(trace):
    """Joins the unfinished and resumed halves of each call."""
    pending = {}
    for line in open(trace, errors="replace"):
        line = line.rstrip("\n")
        match = re.match(r"^(\d+) +(.*) <unfinished \.\.\.>$", line)
        if match:
            pending[match.group(1)] = match.group(2)
            continue
        match = re.match(r"^(\d+) +<\.\.\. \w+ resumed>(.*)$", line)
        if match:
            yield match.group(1) + " " + pending.pop(match.group(1), "") + match.group(2)
            continue
        yield line


class Recorder:
    """Turns the calls into operations on the model, applying each to the
    live world as it goes so that names resolve as they did."""

    def __init__(self, root, cwd, world, uid):
        self.root, self.cwd, self.live, self.uid = root, cwd, world, uid
        self.fds = {}
        self.ops = []
        self.next_inode = 0

    def inside(self, path):
        return path == self.root or path.startswith(self.root + "/")

    def relative(self, path):
        return os.path.relpath(path, self.root)

    def path_of(self, pid, dirfd, name):
        name = name.decode(errors="surrogateescape")
        if name.startswith("/"):
            return os.path.normpath(name)
        if dirfd == "AT_FDCWD":
            base = self.cwd
        else:
            base = self.fds.get((pid, int(dirfd.split("<")[0])), (None, None))[0]
            if base is None:
                return None
        return os.path.normpath(os.path.join(base, name))

    def resolved(self, path):
        """The path with the links inside the root followed."""
        for _ in range(40):
            relative = self.relative(path)
            parts = relative.split("/")
            for i in range(1, len(parts) + 1):
                head = "/".join(parts[:i])
                number = self.live.names.get(head)
                if number is not None and self.live.inodes[number].kind == "l":
                    target = self.live.inodes[number].data.decode()
                    base = os.path.dirname(os.path.join(self.root, head))
                    path = os.path.normpath(os.path.join(base, target, *parts[i:]))
                    break
            else:
                return path
        return path

    def emit(self, op):
        self.ops.append(op)
        apply(self.live, op)

    def new_inode(self, kind, mode):
        self.next_inode += 1
        number = ("new", self.next_inode)
        self.emit(("inode", number, Inode(kind, b"", mode, self.uid, self.uid)))
        return number

    def fd_inode(self, pid, fd):
        return self.fds.get((pid, int(fd.split("<")[0])), (None, None))[1]

    def call(self, pid, name, arguments, result):
        if result == "?" or int(result) < 0:
            return
        a = split_arguments(arguments)
        result = int(result)
        if name in ("openat", "open", "creat"):
            if name != "openat":
                a = ["AT_FDCWD"] + a
            path = self.path_of(pid, a[0], string_of(a[1]))
            flags = a[2] if name != "creat" else "O_CREAT|O_WRONLY|O_TRUNC"
            if path is None:
                return
            if not self.inside(path):
                self.fds[(pid, result)] = (path, None)
                return
            mode = int(a[3], 8) if len(a) > 3 and a[3].startswith("0") else 0o644
            if "O_TMPFILE" in flags:
                self.fds[(pid, result)] = (None, self.new_inode("f", mode))
                return
            if "O_NOFOLLOW" not in flags:
                path = self.resolved(path)
            relative = self.relative(path)
            number = self.live.names.get(relative)
            if number is None and "O_CREAT" in flags:
                number = self.new_inode("f", mode)
                self.emit(("link", relative, number))
            if number is not None and "O_TRUNC" in flags and self.live.inodes[number].data:
                self.emit(("truncate", number, 0))
            self.fds[(pid, result)] = (path, number)
        elif name in ("write", "pwrite64"):
            number = self.fd_inode(pid, a[0])
            if number is None:
                return
            data = string_of(a[1])[:result]
            offset = int(a[3]) if name == "pwrite64" else None
            self.emit(("write", number, offset, data))
        elif name == "ftruncate":
            number = self.fd_inode(pid, a[0])
            if number is not None:
                self.emit(("truncate", number, int(a[1])))
        elif name in ("fsync", "fdatasync"):
            number = self.fd_inode(pid, a[0])
            if number is not None:
                self.ops.append(("fsync", number))
        elif name == "close":
            self.fds.pop((pid, int(a[0].split("<")[0])), None)
        elif name in ("dup", "dup2", "dup3") or (name == "fcntl" and "F_DUPFD" in a[1]):
            old = self.fds.get((pid, int(a[0].split("<")[0])))
            if old is not None:
                self.fds[(pid, result)] = old
        elif name in ("rename", "renameat", "renameat2"):
            if name == "rename":
                a = ["AT_FDCWD", a[0], "AT_FDCWD", a[1]]
            source = self.path_of(pid, a[0], string_of(a[1]))
            target = self.path_of(pid, a[2], string_of(a[3]))
            if source and target and self.inside(source) and self.inside(target):
                self.emit(("rename", self.relative(source), self.relative(target)))
        elif name in ("link", "linkat"):
            if name == "link":
                a = ["AT_FDCWD", a[0], "AT_FDCWD", a[1]]
            target = self.path_of(pid, a[2], string_of(a[3]))
            source_name = string_of(a[1]).decode(errors="replace")
            match = re.match(r"^/proc/self/fd/(\d+)$", source_name)
            if match:
                number = self.fds.get((pid, int(match.group(1))), (None, None))[1]
            else:
                source = self.path_of(pid, a[0], string_of(a[1]))
                number = self.live.names.get(self.relative(source)) if source else None
            if target and self.inside(target) and number is not None:
                self.emit(("link", self.relative(target), number))
        elif name in ("unlink", "unlinkat"):
            if name == "unlink":
                a = ["AT_FDCWD", a[0]]
            path = self.path_of(pid, a[0], string_of(a[1]))
            if path and self.inside(path) and self.relative(path) in self.live.names:
                self.emit(("unlink", self.relative(path)))
        elif name in ("mkdir", "mkdirat"):
            if name == "mkdir":
                a = ["AT_FDCWD"] + a
            path = self.path_of(pid, a[0], string_of(a[1]))
            if path and self.inside(path):
                number = self.new_inode("d", int(a[2], 8))
                self.emit(("link", self.relative(path), number))
        elif name in ("fchmod", "fchmodat"):
            if name == "fchmodat":
                path = self.path_of(pid, a[0], string_of(a[1]))
                number = self.live.names.get(self.relative(path)) if path else None
                mode = a[2]
            else:
                number, mode = self.fd_inode(pid, a[0]), a[1]
            if number is not None:
                self.emit(("chmod", number, int(mode, 8)))
        elif name == "fchown":
            number = self.fd_inode(pid, a[0])
            if number is not None:
                self.emit(("chown", number, int(a[1]), int(a[2])))
        elif name == "fsetxattr" and string_of(a[1]) == ACL_NAME.encode():
            number = self.fd_inode(pid, a[0])
            if number is not None:
                self.emit(("acl", number, string_of(a[2])))

    def read(self, trace):
        for line in joined_lines(trace):
            match = LINE.match(line)
            if match:
                self.call(*match.groups())


def acl_mode(acl, mode):
    """The permission bits that an ACL sets."""
    entries = dict()
    for offset in range(4, len(acl), 8):
        tag, perm, _ = struct.unpack_from("<HHI", acl, offset)
        entries.setdefault(tag, perm)
    group = entries.get(0x10, entries.get(0x04, 0))
    return (mode & ~0o777) | (entries.get(0x01, 0) << 6) | (group << 3) | entries.get(0x20, 0)


def apply(world, op):
    kind = op[0]
    if kind == "inode":
        world.inodes[op[1]] = op[2].copy()
    elif kind == "link":
        if op[1] in world.names or os.path.dirname(op[1]) not in world.names \
                and os.path.dirname(op[1]) != "":
            return False
        world.names[op[1]] = op[2]
    elif kind == "rename":
        if op[1] not in world.names:
            return False
        world.names[op[2]] = world.names.pop(op[1])
    elif kind == "unlink":
        if op[1] not in world.names:
            return False
        del world.names[op[1]]
    elif kind == "write":
        inode = world.inodes[op[1]]
        offset = len(inode.data) if op[2] is None else op[2]
        data = inode.data.ljust(offset, b"\0")
        inode.data = data[:offset] + op[3] + data[offset + len(op[3]):]
    elif kind == "truncate":
        inode = world.inodes[op[1]]
        inode.data = inode.data[:op[2]].ljust(op[2], b"\0")
    elif kind == "chmod":
        world.inodes[op[1]].mode = op[2]
    elif kind == "chown":
        world.inodes[op[1]].uid, world.inodes[op[1]].gid = op[2], op[3]
    elif kind == "acl":
        inode = world.inodes[op[1]]
        inode.acl = op[2]
        inode.mode = acl_mode(op[2], inode.mode)
    return True


def torn(op):
    """A write of which only the first half reached the disk."""
    return op[:3] + (op[3][:len(op[3]) // 2],)


def parents(op):
    """The folders whose sync makes a name operation last."""
    paths = [op[1]] if op[0] in ("link", "unlink") else [op[1], op[2]]
    return {os.path.dirname(path) for path in paths}


def crash_states(start, ops, names_of_inode):
    """The distinct states a crash may leave, per model, with the index of
    the last operation each prefix holds."""
    states = {}

    def add(world, model, prefix):
        # A name in a folder that did not last is gone with it.
        for path in sorted(world.names, key=lambda p: p.count("/")):
            folder = os.path.dirname(path)
            if folder and folder not in world.names:
                del world.names[path]
        states.setdefault((model, world.key()), (world, prefix))

    for prefix in range(len(ops) + 1):
        done = ops[:prefix]
        world = start.copy()
        for op in done:
            apply(world, op)
        add(world, "ordered", prefix)
        if prefix and done[-1][0] == "write":
            world = start.copy()
            for op in done[:-1] + [torn(done[-1])]:
                apply(world, op)
            add(world, "ordered", prefix)
        # Which operations a later sync made last.
        synced_inodes = set()
        lasting = [False] * prefix
        for i in range(prefix - 1, -1, -1):
            op = done[i]
            if op[0] == "fsync":
                synced_inodes.add(op[1])
                lasting[i] = True
            elif op[0] == "inode":
                lasting[i] = True
            elif op[0] in ("link", "unlink", "rename"):
                folders = parents(op)
                lasting[i] = all(names_of_inode(folder) in synced_inodes for folder in folders)
            else:
                lasting[i] = op[1] in synced_inodes
        pending = [i for i in range(prefix) if not lasting[i]]
        # Choices: each data or name operation alone (lost, kept, torn); the
        # metadata of one inode as a prefix of its changes.
        choices, metadata = [], {}
        for i in pending:
            op = done[i]
            if op[0] in ("chmod", "chown", "acl"):
                metadata.setdefault(op[1], []).append(i)
            elif op[0] == "write":
                choices.append([(), (i,), (("torn", i),)])
            else:
                choices.append([(), (i,)])
        for changes in metadata.values():
            choices.append([tuple(changes[:n]) for n in range(len(changes) + 1)])
        if not choices:
            combinations = [()]
        elif len(choices) <= 6:
            combinations = [sum(c, ()) for c in itertools.product(*choices)]
        else:
            # Too many to list: none, all, and each choice alone against none and all.
            combinations = [(), sum((c[-1] for c in choices), ())]
            for n, options in enumerate(choices):
                for option in options:
                    combinations.append(option)
                    combinations.append(sum((c[-1] for m, c in enumerate(choices) if m != n),
                                            option))
        for combination in combinations:
            kept = set(i for i in combination if isinstance(i, int))
            tears = set(i[1] for i in combination if isinstance(i, tuple))
            world = start.copy()
            for i, op in enumerate(done):
                if op[0] == "fsync":
                    continue
                if lasting[i] or i in kept:
                    apply(world, op)
                elif i in tears:
                    apply(world, torn(op))
            add(world, "conservative", prefix)
    return states


# ---- the checks -----------------------------------------------------------

def readers(inode):
    """Who may read the file: ('u', uid), ('g', gid) and ('o',)."""
    who = set()
    if inode.acl is not None:
        entries = []
        for offset in range(4, len(inode.acl), 8):
            entries.append(struct.unpack_from("<HHI", inode.acl, offset))
        mask = next((p for t, p, _ in entries if t == 0x10), 7)
        for tag, perm, ident in entries:
            if tag == 0x01 and perm & 4:
                who.add(("u", inode.uid))
            elif tag == 0x02 and perm & mask & 4:
                who.add(("u", ident))
            elif tag == 0x04 and perm & mask & 4:
                who.add(("g", inode.gid))
            elif tag == 0x08 and perm & mask & 4:
                who.add(("g", ident))
            elif tag == 0x20 and perm & 4:
                who.add(("o",))
        return who
    if inode.mode & 0o400:
        who.add(("u", inode.uid))
    if inode.mode & 0o040:
        who.add(("g", inode.gid))
    if inode.mode & 0o004:
        who.add(("o",))
    return who


class Scenario:
    def __init__(self, name, command, target, new, user=0, no_proc=False, setup=None,
                 state="state", must_fail=False, next_command=None):
        self.name, self.command, self.target, self.new = name, command, target, new
        self.user, self.no_proc, self.setup, self.state = user, no_proc, setup, state
        self.must_fail = must_fail
        self.next_command = next_command or command


def run(scenario, root, options, trace=None):
    command = [c.replace("@KVDTOOL@", options.kvdtool).replace("@DRIVER@", options.driver)
               for c in scenario.command]
    if scenario.user:
        command = ["setpriv", "--reuid=%d" % scenario.user, "--regid=%d" % scenario.user,
                   "--clear-groups"] + command
    if scenario.no_proc:
        command = ["unshare", "-m", "sh", "-c", 'umount /proc && exec "$@"', "sh"] + command
    if trace:
        command = ["strace", "-f", "-qq", "-xx", "-s", "1000000", "-o", trace,
                   "-e", "trace=" + TRACED] + command
    env = dict(os.environ, XDG_STATE_HOME=os.path.join(root, scenario.state),
               ASAN_OPTIONS="detect_leaks=0")
    return subprocess.run(command, cwd=os.path.join(root, "work"), env=env,
                          capture_output=True)


def check_state(scenario, world, old_world, status, options, scratch, prefix, total, model):
    """The faults of one crash state, as sentences."""
    faults = []
    target = os.path.normpath("work/" + scenario.target)
    old_number = old_world.names.get(target)
    old_inode = old_world.inodes[old_number] if old_number is not None else None
    old = old_inode.data if old_inode else None
    now_number = world.names.get(target)
    now = world.inodes[now_number].data if now_number is not None else None
    # Files of the state folder that keep the old content for the next start.
    backups = [path for path, number in world.names.items()
               if path.endswith(".backup") and world.inodes[number].data == old]
    if now not in (old, scenario.new):
        if not backups:
            faults.append("the target is neither old nor new (%d bytes) and no backup holds "
                          "the old content" % (len(now) if now is not None else -1))
        else:
            make_world(world, scratch)
            user = ["setpriv", "--reuid=%d" % scenario.user, "--regid=%d" % scenario.user,
                    "--clear-groups"] if scenario.user else []
            named = subprocess.run(
                user + [options.driver, "left-backups"], capture_output=True, text=True,
                env=dict(os.environ, XDG_STATE_HOME=os.path.join(scratch, scenario.state),
                         ASAN_OPTIONS="detect_leaks=0")).stdout.split()
            if not any(name.endswith(os.path.basename(b)) for b in backups for name in named):
                faults.append("the old content is in a backup that the next start does not name")
            shutil.rmtree(scratch)
            os.mkdir(scratch)
    # Nothing private readable.
    allowed = readers(old_inode) if old_inode else None
    for path, number in world.names.items():
        inode = world.inodes[number]
        if inode.kind != "f":
            continue
        if path.startswith(scenario.state + "/"):
            if readers(inode) - {("u", inode.uid)}:
                faults.append("%s in the state folder may be read by others" % path)
        elif allowed is not None and ("o",) in allowed:
            continue
        elif allowed is not None and number not in old_world.inodes and \
                inode.data in (old, scenario.new) and inode.data and \
                readers(inode) - allowed - {("u", 0)}:
            faults.append("%s holds the map and may be read by %s, whom the target denies"
                          % (path, sorted(readers(inode) - allowed)))
    for path, number in world.names.items():
        if path.startswith(scenario.state + "/") and world.inodes[number].kind == "d" and \
                world.inodes[number].mode & 0o077:
            faults.append("the state folder %s is open to others" % path)
    return faults


def check_promise(scenario, world, status):
    number = world.names.get(os.path.normpath("work/" + scenario.target))
    now = world.inodes[number].data if number is not None else None
    if status == 0 and now != scenario.new:
        return ["the run reported success, but after its last sync the target is %s"
                % ("missing" if now is None else "not the new content")]
    return []


def check_next_run(scenario, world, options, scratch):
    make_world(world, scratch)
    again = Scenario(scenario.name, scenario.next_command, scenario.target, scenario.new,
                     scenario.user, scenario.no_proc, state=scenario.state,
                     must_fail=scenario.must_fail)
    result = run(again, scratch, options)
    faults = []
    for folder, _, files in os.walk(scratch):
        for name in files:
            if TEMPORARY.match(name):
                faults.append("the next run left %s" % os.path.relpath(
                    os.path.join(folder, name), scratch))
    if result.returncode != 0 and not scenario.must_fail:
        faults.append("the next run failed: %s" % result.stderr.decode(errors="replace").strip())
    shutil.rmtree(scratch)
    os.mkdir(scratch)
    return faults


def explore(scenario, options):
    """Records the scenario and checks its crash states; gives the faults
    and the number of states."""
    root = tempfile.mkdtemp(prefix="kvd-crash-")
    scratch = tempfile.mkdtemp(prefix="kvd-crash-scratch-")
    os.chmod(scratch, 0o755)
    try:
        os.chmod(root, 0o755)
        os.mkdir(os.path.join(root, "work"))
        os.chmod(os.path.join(root, "work"), 0o777)
        scenario.setup(root)
        start = read_world(root)
        trace = root + ".trace"
        result = run(scenario, root, options, trace)
        # The new content is what the run wrote.
        scenario.new = open(os.path.join(root, "work", scenario.target), "rb").read()
        if scenario.must_fail == (result.returncode == 0):
            return ["%s: the run itself gave %d: %s" % (
                scenario.name, result.returncode,
                result.stderr.decode(errors="replace").strip())], 0
        recorder = Recorder(root, os.path.join(root, "work"), start.copy(), scenario.user)
        recorder.read(trace)
        os.unlink(trace)
        ops = recorder.ops
        # A folder's sync names its inode, as its descriptor was opened on it.
        folders = dict(recorder.live.names)
        folders.update(start.names)

        def folder_inode(folder):
            return folders.get(folder)

        states = crash_states(start, ops, folder_inode)
        faults = []
        for (model, _), (world, prefix) in states.items():
            found = check_state(scenario, world, start, result.returncode, options, scratch,
                                prefix, len(ops), model)
            found += check_next_run(scenario, world, options, scratch)
            faults += ["%s, %s model, after %d of %d operations: %s"
                       % (scenario.name, model, prefix, len(ops), f) for f in found]
        faults += ["%s: %s" % (scenario.name, f) for f in check_promise(
            scenario, lost_state(start, ops, folder_inode), result.returncode)]
        return sorted(set(faults)), len(states)
    finally:
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(scratch, ignore_errors=True)


def lost_state(start, ops, folder_inode):
    synced = set()
    lasting = [False] * len(ops)
    for i in range(len(ops) - 1, -1, -1):
        op = ops[i]
        if op[0] == "fsync":
            synced.add(op[1])
        if op[0] in ("fsync", "inode"):
            lasting[i] = True
        elif op[0] in ("link", "unlink", "rename"):
            lasting[i] = all(folder_inode(f) in synced for f in parents(op))
        else:
            lasting[i] = op[1] in synced
    world = start.copy()
    for i, op in enumerate(ops):
        if lasting[i] and op[0] != "fsync":
            apply(world, op)
    return world


# ---- the write paths --------------------------------------------------------

def write(root, path, data, mode=0o644, uid=0):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as file:
        file.write(data)
    os.chmod(full, mode)
    os.chown(full, uid, uid)


def scenarios(fixtures):
    document = open(os.path.join(fixtures, "map_all_codes.kvd"), "rb").read()
    page = open(os.path.join(fixtures, "export_all_codes.html"), "rb").read()
    template = open(os.path.join(fixtures, "template.kvt"), "rb").read()
    old = b"old document\n"

    def inputs(root, state=True):
        write(root, "work/map.kvd", document)
        write(root, "work/page.html", page)
        write(root, "work/pelio.kvt", template)
        if state:
            os.mkdir(os.path.join(root, "state"), 0o700)

    def plain(root):
        inputs(root)
        write(root, "work/old.kvd", old)

    def with_acl(root):
        plain(root)
        os.chmod(os.path.join(root, "work/old.kvd"), 0o640)
        # Its owning group may not read; a named group may.
        subprocess.run(["setfacl", "-m", "g::-,g:%d:r" % NOBODY,
                        os.path.join(root, "work/old.kvd")], check=True)

    def linked(root):
        inputs(root)
        write(root, "work/sub/real.kvd", old)
        os.symlink("sub/real.kvd", os.path.join(root, "work/link.kvd"))

    def hard_linked(root):
        plain(root)
        os.link(os.path.join(root, "work/old.kvd"), os.path.join(root, "work/old.kvd.link"))

    def first_use(root):
        hard_linked(root)
        os.rmdir(os.path.join(root, "state"))
        os.mkdir(os.path.join(root, "state"), 0o700)

    def read_only(root):
        inputs(root)
        os.chown(os.path.join(root, "state"), NOBODY, NOBODY)
        write(root, "work/ro/old.kvd", old, 0o666)
        os.chmod(os.path.join(root, "work/ro"), 0o555)

    def search_only(root):
        inputs(root)
        os.chown(os.path.join(root, "state"), NOBODY, NOBODY)
        write(root, "work/wo/old.kvd", old, 0o644, NOBODY)
        os.chown(os.path.join(root, "work/wo"), NOBODY, NOBODY)
        os.chmod(os.path.join(root, "work/wo"), 0o300)

    def merge(root):
        inputs(root)
        write(root, "work/base.kvd", document)
        write(root, "work/theirs.kvd", document.replace(b"mapdata =\n.", b"mapdata =\nk", 1))
        write(root, "work/ours.kvd", document)

    def recovery(root):
        inputs(root, False)
        os.mkdir(os.path.join(root, "state"), 0o700)

    resave = ["@KVDTOOL@", "resave", "map.kvd", "--output"]
    merged = document.replace(b"mapdata =\n.", b"mapdata =\nk", 1)
    return [
        Scenario("replace", resave + ["old.kvd"], "old.kvd", document, setup=plain),
        Scenario("new file", ["@KVDTOOL@", "import", "page.html", "--output", "new.kvd"],
                 "new.kvd", document, setup=inputs,
                 next_command=resave + ["new.kvd"]),
        Scenario("ACL", resave + ["old.kvd"], "old.kvd", document, setup=with_acl),
        Scenario("ACL, no unnamed temporaries", resave + ["old.kvd"], "old.kvd", document,
                 setup=with_acl, no_proc=True),
        Scenario("link", resave + ["link.kvd"], "sub/real.kvd", document, setup=linked),
        Scenario("hard-linked, in place", resave + ["old.kvd"], "old.kvd", document,
                 setup=hard_linked),
        Scenario("first use of the state folder", resave + ["old.kvd"], "old.kvd", document,
                 setup=first_use, state="state/deep/er"),
        Scenario("no unnamed temporaries", resave + ["old.kvd"], "old.kvd", document,
                 setup=plain, no_proc=True),
        Scenario("read-only folder, in place", resave + ["ro/old.kvd"], "ro/old.kvd", document,
                 setup=read_only, user=NOBODY),
        Scenario("search-only folder", resave + ["wo/old.kvd"], "wo/old.kvd", document,
                 setup=search_only, user=NOBODY, must_fail=True),
        Scenario("export", ["@KVDTOOL@", "export", "map.kvd", "--output", "game.html"],
                 "game.html", page, setup=inputs),
        Scenario("import", ["@KVDTOOL@", "import", "page.html"], "map.kvd", document,
                 setup=lambda root: inputs(root) or os.unlink(os.path.join(root, "work/map.kvd")),
                 next_command=["@KVDTOOL@", "import", "page.html", "--output", "map.kvd"]),
        Scenario("merge", ["@KVDTOOL@", "merge", "base.kvd", "ours.kvd", "theirs.kvd"],
                 "ours.kvd", merged, setup=merge),
        Scenario("the editor's recovery copy, first run",
                 ["@DRIVER@", "recovery-copy", "1.1", "map.kvd"],
                 "../state/kvdedit/recovery/1.1.kvd", document, setup=recovery),
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kvdtool", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--only", default="")
    # A sanitizer's runtime needs /proc, so its build runs what it can.
    parser.add_argument("--with-proc-only", action="store_true")
    options = parser.parse_args()
    options.kvdtool = os.path.abspath(options.kvdtool)
    options.driver = os.path.abspath(options.driver)
    if os.geteuid() != 0 or shutil.which("strace") is None:
        print("SKIP: needs root (other users, ACLs, unshare) and strace")
        return 0
    failed = False
    total = 0
    for scenario in scenarios(options.fixtures):
        if options.only and options.only not in scenario.name:
            continue
        if options.with_proc_only and scenario.no_proc:
            print("%-45s skipped: no /proc under the sanitizers" % scenario.name)
            continue
        faults, count = explore(scenario, options)
        total += count
        print("%-45s %4d crash states, %d faults" % (scenario.name, count, len(faults)))
        for fault in faults[:20]:
            print("  " + fault)
        failed = failed or bool(faults)
    # The check itself: a writer that renames before its sync must be caught.
    broken = Scenario("broken writer", ["@DRIVER@", "broken-save", "old.kvd", "map.kvd"],
                      "old.kvd", open(os.path.join(options.fixtures, "map_all_codes.kvd"),
                                      "rb").read(),
                      setup=scenarios(options.fixtures)[0].setup,
                      next_command=None)
    faults, count = explore(broken, options)
    print("%-45s %4d crash states, %d faults (must be some)" % (broken.name, count, len(faults)))
    for fault in faults[:3]:
        print("  " + fault)
    if not any("neither old nor new" in fault for fault in faults):
        print("FAIL: the rename before the sync was not caught")
        failed = True
    print("%d crash states in all" % total)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
