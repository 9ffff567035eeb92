"""Prints what a screen reader finds in vestrel's windows: each accessible
object's role, name and description, as the AT-SPI registry has them.
Run by tools/accessibility-tree.sh, under the session bus it starts."""
import pyatspi


def walk(accessible, depth):
    line = '  ' * depth + f'{accessible.getRoleName()}: "{accessible.name}"'
    if accessible.description:
        line += f' -- {accessible.description}'
    print(line)
    for i in range(accessible.childCount):
        walk(accessible.getChildAtIndex(i), depth + 1)


desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    application = desktop.getChildAtIndex(i)
    if application is not None and application.name == 'Vestrel':
        for j in range(application.childCount):
            walk(application.getChildAtIndex(j), 0)
