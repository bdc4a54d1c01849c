"""What the tests that read pipdesk over the accessibility bus share: waiting on a condition and
walking the tree as a tool does, child by child."""
import time


def until(found, seconds=30):
    """found()'s first true answer, asked every tenth of a second; None after `seconds`. The
    bounds are for a stuck run: a loaded machine may take many seconds for any step."""
    end = time.time() + seconds
    while True:
        answer = found()
        if answer or time.time() >= end:
            return answer
        time.sleep(0.1)


def children(node):
    """The objects `node` lists, those it lists at an index and cannot give left out."""
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def everything(node):
    """`node` and every object under it, parents before their children."""
    yield node
    for child in children(node):
        yield from everything(child)


def describe(node):
    return f"{node.get_role_name()} {node.get_name()!r}"


def walk(node, path=()):
    """Every object under `node` and the first fault a walk meets, or None: the child a parent
    lists at index i must name that parent as its own and i as its index in it. A walk from the
    window finds ["frame 'Pipdesk ...'", ...], None, or stops at "push button 'Clear', child 3 of
    dialog 'Pipdesk ...', says it is child 7"."""
    found = [node]
    where = " > ".join(path + (describe(node),))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            return found, f"{where} lists no object at index {i} of {node.get_child_count()}"
        parent = child.get_parent()
        if parent != node:
            return found, (f"{describe(child)}, child {i} of {where}, names "
                           f"{describe(parent) if parent else 'no object'} as its parent")
        if child.get_index_in_parent() != i:
            return found, (f"{describe(child)}, child {i} of {where}, says it is child "
                           f"{child.get_index_in_parent()}")
        below, fault = walk(child, path + (describe(node),))
        found += below
        if fault:
            return found, fault
    return found, None
