# Empty compiler generated dependencies file for relso.
# This may be replaced when dependencies are built.
