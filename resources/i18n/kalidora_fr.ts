<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
<context>
    <name>kalidora</name>
    <message>
        <source>{n} escena · {m} puerta</source>
        <translation>{n} scène · {m} porte</translation>
    </message>
    <message>
        <source>{n} escena · {m} puertas</source>
        <translation>{n} scène · {m} portes</translation>
    </message>
    <message>
        <source>{n} escenas · {m} puerta</source>
        <translation>{n} scènes · {m} porte</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Tejado de tablones</source>
        <translation>Toit de planches</translation>
    </message>
    <message>
        <source>Tejado de paja</source>
        <translation>Toit de chaume</translation>
    </message>
    <message>
        <source>Tejado de tejas</source>
        <translation>Toit de tuiles</translation>
    </message>
    <message>
        <source>Muro de madera</source>
        <translation>Mur en bois</translation>
    </message>
    <message>
        <source>Muro de yeso</source>
        <translation>Mur en plâtre</translation>
    </message>
    <message>
        <source>Muro de piedra</source>
        <translation>Mur en pierre</translation>
    </message>
    <message>
        <source>Eliminar tejado de tablones</source>
        <translation>Supprimer le toit de planches</translation>
    </message>
    <message>
        <source>Eliminar tejado de paja</source>
        <translation>Supprimer le toit de chaume</translation>
    </message>
    <message>
        <source>Eliminar tejado de tejas</source>
        <translation>Supprimer le toit de tuiles</translation>
    </message>
    <message>
        <source>Eliminar puerta</source>
        <translation>Supprimer la porte</translation>
    </message>
    <message>
        <source>Eliminar muro de madera</source>
        <translation>Supprimer le mur en bois</translation>
    </message>
    <message>
        <source>Eliminar muro de yeso</source>
        <translation>Supprimer le mur en plâtre</translation>
    </message>
    <message>
        <source>Eliminar muro de piedra</source>
        <translation>Supprimer le mur en pierre</translation>
    </message>
    <message>
        <source>Preparando el estudio…</source>
        <translation>Préparation de l’atelier…</translation>
    </message>
    <message>
        <source>Editor de mundos y mapas · preparando packs, objetos y texturas</source>
        <translation>Éditeur de mondes et de cartes · préparation des packs, objets et textures</translation>
    </message>
    <message>
        <source>Cerrar aviso</source>
        <translation>Fermer l’avis</translation>
    </message>
    <message>
        <source>Mapa guardado</source>
        <translation>Carte enregistrée</translation>
    </message>
    <message>
        <source>No se pudo guardar: {msg}</source>
        <translation>Enregistrement impossible : {msg}</translation>
    </message>
    <message>
        <source>Preparando objetos {done}/{total}</source>
        <translation>Préparation des objets {done}/{total}</translation>
    </message>
    <message>
        <source>Autoguardado {time}</source>
        <translation>Sauvegarde auto {time}</translation>
    </message>
    <message>
        <source>Pincel · {material} — arrastra para pintar</source>
        <translation>Pinceau · {material} — glisser pour peindre</translation>
    </message>
    <message>
        <source>Sesión anterior recuperada</source>
        <translation>Session précédente récupérée</translation>
    </message>
    <message>
        <source>Césped</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>Tierra</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Deshacer: {name}</source>
        <translation>Annuler : {name}</translation>
    </message>
    <message>
        <source>Kalidora Maps</source>
        <translation>Kalidora Maps</translation>
    </message>
    <message>
        <source>KALIDORA MAPS — editor de mapas isométricos</source>
        <translation>KALIDORA MAPS — éditeur de cartes isométriques</translation>
    </message>
    <message>
        <source>error al arrancar Kalidora Maps</source>
        <translation>erreur au démarrage de Kalidora Maps</translation>
    </message>
    <message>
        <source>ruta vacía</source>
        <translation>chemin vide</translation>
    </message>
    <message>
        <source>no se pudo leer: </source>
        <translation>lecture impossible : </translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>el archivo no es texto UTF-8</source>
        <translation>le fichier n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>el proyecto es demasiado grande</source>
        <translation>le projet est trop volumineux</translation>
    </message>
    <message>
        <source>no se pudo escribir: </source>
        <translation>écriture impossible : </translation>
    </message>
    <message>
        <source>base64 inválido: </source>
        <translation>base64 invalide : </translation>
    </message>
    <message>
        <source>el archivo supera el límite de 128 MB</source>
        <translation>le fichier dépasse la limite de 128 Mo</translation>
    </message>
    <message>
        <source>el contenido no es un PNG válido</source>
        <translation>le contenu n’est pas un PNG valide</translation>
    </message>
    <message>
        <source>el contenido no es un paquete ZIP válido</source>
        <translation>le contenu n’est pas un paquet ZIP valide</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>no se pudo leer el asset: </source>
        <translation>lecture de l’asset impossible : </translation>
    </message>
    <message>
        <source>el asset supera el límite de 96 MB</source>
        <translation>l’asset dépasse la limite de 96 Mo</translation>
    </message>
    <message>
        <source>formato de asset no admitido</source>
        <translation>format d’asset non pris en charge</translation>
    </message>
    <message>
        <source>sin carpeta de datos: </source>
        <translation>pas de dossier de données : </translation>
    </message>
    <message>
        <source>el autoguardado es demasiado grande</source>
        <translation>la sauvegarde automatique est trop volumineuse</translation>
    </message>
    <message>
        <source>ruta de asset no válida: </source>
        <translation>chemin d’asset invalide : </translation>
    </message>
    <message>
        <source>no se encontró: </source>
        <translation>introuvable : </translation>
    </message>
    <message>
        <source>no se pudo crear la carpeta de </source>
        <translation>impossible de créer le dossier de </translation>
    </message>
    <message>
        <source>autoguardado: </source>
        <translation>sauvegarde auto : </translation>
    </message>
    <message>
        <source>Profundidad 2.5D</source>
        <translation>Profondeur 2.5D</translation>
    </message>
    <message>
        <source>Sombras</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>El archivo no es un mapa de Kalidora Maps</source>
        <translation>Le fichier n’est pas une carte Kalidora Maps</translation>
    </message>
    <message>
        <source>Abrir mapa o mundo</source>
        <translation>Ouvrir une carte ou un monde</translation>
    </message>
    <message>
        <source>Mapa o mundo Kalidora</source>
        <translation>Carte ou monde Kalidora</translation>
    </message>
    <message>
        <source>Mapa Kalidora</source>
        <translation>Carte Kalidora</translation>
    </message>
    <message>
        <source>Mundo Kalidora</source>
        <translation>Monde Kalidora</translation>
    </message>
    <message>
        <source>Guardar mapa</source>
        <translation>Enregistrer la carte</translation>
    </message>
    <message>
        <source>Guardar mundo</source>
        <translation>Enregistrer le monde</translation>
    </message>
    <message>
        <source>Exportar proyecto para Kalidora Studio</source>
        <translation>Exporter le projet pour Kalidora Studio</translation>
    </message>
    <message>
        <source>Proyecto Kalidora</source>
        <translation>Projet Kalidora</translation>
    </message>
    <message>
        <source>Carpeta para exportar</source>
        <translation>Dossier d’exportation</translation>
    </message>
    <message>
        <source>Cargar carpeta de objetos</source>
        <translation>Charger un dossier d’objets</translation>
    </message>
    <message>
        <source>Los assets de disco solo están disponibles en la app</source>
        <translation>Les assets sur disque ne sont disponibles que dans l’application</translation>
    </message>
    <message>
        <source>Pack isométrico</source>
        <translation>Pack isométrique</translation>
    </message>
    <message>
        <source>Cenital</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <source>Estudio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Arte</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Aldea de ejemplo</source>
        <translation>Village d’exemple</translation>
    </message>
    <message>
        <source>Mapa sin título</source>
        <translation>Carte sans titre</translation>
    </message>
    <message>
        <source>no se pudo cargar </source>
        <translation>impossible de charger </translation>
    </message>
    <message>
        <source>assets de disco fuera de la app</source>
        <translation>assets sur disque hors de l’application</translation>
    </message>
    <message>
        <source>Mi carpeta</source>
        <translation>Mon dossier</translation>
    </message>
    <message>
        <source>No hay objetos nuevos en esa carpeta</source>
        <translation>Aucun nouvel objet dans ce dossier</translation>
    </message>
    <message>
        <source>Casas</source>
        <translation>Maisons</translation>
    </message>
    <message>
        <source>Comercios</source>
        <translation>Commerces</translation>
    </message>
    <message>
        <source>Torres</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Parques</source>
        <translation>Parcs</translation>
    </message>
    <message>
        <source>Jardines</source>
        <translation>Jardins</translation>
    </message>
    <message>
        <source>Patios</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Canchas</source>
        <translation>Terrains de sport</translation>
    </message>
    <message>
        <source>Plazas</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Tejados</source>
        <translation>Toits</translation>
    </message>
    <message>
        <source>sin tejado</source>
        <translation>sans toit</translation>
    </message>
    <message>
        <source>Mapa 1</source>
        <translation>Carte 1</translation>
    </message>
    <message>
        <source>Escena creada y añadida al proyecto</source>
        <translation>Scène créée et ajoutée au projet</translation>
    </message>
    <message>
        <source>Escena generada · semilla {seed}</source>
        <translation>Scène générée · graine {seed}</translation>
    </message>
    <message>
        <source>Rehacer: {name}</source>
        <translation>Rétablir : {name}</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Añadir objeto</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>Mover objeto</source>
        <translation>Déplacer l’objet</translation>
    </message>
    <message>
        <source>Mover {n} objetos</source>
        <translation>Déplacer {n} objets</translation>
    </message>
    <message>
        <source>Clonar objeto</source>
        <translation>Cloner l’objet</translation>
    </message>
    <message>
        <source>Clonar {n} objetos</source>
        <translation>Cloner {n} objets</translation>
    </message>
    <message>
        <source>Escalar objeto</source>
        <translation>Mettre l’objet à l’échelle</translation>
    </message>
    <message>
        <source>Rotar objeto</source>
        <translation>Faire pivoter l’objet</translation>
    </message>
    <message>
        <source>Editar objeto</source>
        <translation>Modifier l’objet</translation>
    </message>
    <message>
        <source>Duplicar objeto</source>
        <translation>Dupliquer l’objet</translation>
    </message>
    <message>
        <source>Duplicar {n} objetos</source>
        <translation>Dupliquer {n} objets</translation>
    </message>
    <message>
        <source>Eliminar objeto</source>
        <translation>Supprimer l’objet</translation>
    </message>
    <message>
        <source>Eliminar {n} objetos</source>
        <translation>Supprimer {n} objets</translation>
    </message>
    <message>
        <source>Reordenar objeto</source>
        <translation>Réordonner l’objet</translation>
    </message>
    <message>
        <source>Mostrar objeto</source>
        <translation>Afficher l’objet</translation>
    </message>
    <message>
        <source>Ocultar objeto</source>
        <translation>Masquer l’objet</translation>
    </message>
    <message>
        <source>Alinear objetos</source>
        <translation>Aligner les objets</translation>
    </message>
    <message>
        <source>Centrar objetos</source>
        <translation>Centrer les objets</translation>
    </message>
    <message>
        <source>Distribuir en horizontal</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribuir en vertical</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Formación de {n}</source>
        <translation>Formation de {n}</translation>
    </message>
    <message>
        <source>Rellenar con {n} objetos</source>
        <translation>Remplir avec {n} objets</translation>
    </message>
    <message>
        <source>Dispersar objeto</source>
        <translation>Disperser l’objet</translation>
    </message>
    <message>
        <source>Dispersar {n} objetos</source>
        <translation>Disperser {n} objets</translation>
    </message>
    <message>
        <source>Pincel de terreno</source>
        <translation>Pinceau de terrain</translation>
    </message>
    <message>
        <source>{name} trazado</source>
        <translation>{name} tracé</translation>
    </message>
    <message>
        <source>Añadir muro</source>
        <translation>Ajouter un mur</translation>
    </message>
    <message>
        <source>Crear sala</source>
        <translation>Créer une salle</translation>
    </message>
    <message>
        <source>Añadir puerta</source>
        <translation>Ajouter une porte</translation>
    </message>
    <message>
        <source>Mover muro</source>
        <translation>Déplacer le mur</translation>
    </message>
    <message>
        <source>Mover puerta</source>
        <translation>Déplacer la porte</translation>
    </message>
    <message>
        <source>Mover tejado</source>
        <translation>Déplacer le toit</translation>
    </message>
    <message>
        <source>Mostrar tejado</source>
        <translation>Afficher le toit</translation>
    </message>
    <message>
        <source>Ocultar tejado</source>
        <translation>Masquer le toit</translation>
    </message>
    <message>
        <source>Colocar edificio</source>
        <translation>Placer un bâtiment</translation>
    </message>
    <message>
        <source>Añadir luz</source>
        <translation>Ajouter une lumière</translation>
    </message>
    <message>
        <source>Eliminar luz</source>
        <translation>Supprimer la lumière</translation>
    </message>
    <message>
        <source>Activar sombras</source>
        <translation>Activer les ombres</translation>
    </message>
    <message>
        <source>Quitar sombras</source>
        <translation>Désactiver les ombres</translation>
    </message>
    <message>
        <source>Cambiar rejilla</source>
        <translation>Modifier la grille</translation>
    </message>
    <message>
        <source> — Kalidora Maps</source>
        <translation> — Kalidora Maps</translation>
    </message>
    <message>
        <source>Esto reemplaza el proyecto abierto con otro archivo. ¿Seguir?</source>
        <translation>Cela remplace le projet ouvert par un autre fichier. Continuer ?</translation>
    </message>
    <message>
        <source>Mundo abierto · edita sus escenas y exporta al final</source>
        <translation>Monde ouvert · modifiez ses scènes et exportez à la fin</translation>
    </message>
    <message>
        <source>Mapa añadido al proyecto</source>
        <translation>Carte ajoutée au projet</translation>
    </message>
    <message>
        <source>No se pudo abrir: {msg}</source>
        <translation>Ouverture impossible : {msg}</translation>
    </message>
    <message>
        <source>Abrir carpeta</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Avisos: {msg}</source>
        <translation>Avertissements : {msg}</translation>
    </message>
    <message>
        <source>Cargar carpetas está disponible en la app de escritorio</source>
        <translation>Le chargement de dossiers est disponible dans l’application de bureau</translation>
    </message>
    <message>
        <source>{n} objetos añadidos</source>
        <translation>{n} objets ajoutés</translation>
    </message>
    <message>
        <source>No se pudo cargar la carpeta: {msg}</source>
        <translation>Chargement du dossier impossible : {msg}</translation>
    </message>
    <message>
        <source>{n} objetos</source>
        <translation>{n} objets</translation>
    </message>
    <message>
        <source>1 objeto</source>
        <translation>1 objet</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible</source>
        <translation>Canvas 2D indisponible</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible para luces</source>
        <translation>Canvas 2D indisponible pour les lumières</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible para la escena de plataformas</source>
        <translation>Canvas 2D indisponible pour la scène de plateformes</translation>
    </message>
    <message>
        <source>Canvas 2D no disponible para el sprite de plataformas</source>
        <translation>Canvas 2D indisponible pour le sprite de plateformes</translation>
    </message>
    <message>
        <source>No se pudo codificar el PNG de la plataforma</source>
        <translation>Impossible d’encoder le PNG de la plateforme</translation>
    </message>
    <message>
        <source>La escena de plataformas mide {width} × {height} px y no se puede pintar: el máximo es {max} px por lado</source>
        <translation>La scène de plateformes mesure {width} × {height} px et ne peut pas être peinte : le maximum est de {max} px par côté</translation>
    </message>
    <message>
        <source>El sprite de plataformas mide {width} × {height} px y no se puede pintar: el máximo es {max} px por lado</source>
        <translation>Le sprite de plateformes mesure {width} × {height} px et ne peut pas être peint : le maximum est de {max} px par côté</translation>
    </message>
    <message>
        <source>Camino</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Sendero</source>
        <translation>Sentier</translation>
    </message>
    <message>
        <source>Río</source>
        <translation>Rivière</translation>
    </message>
    <message>
        <source>Cerrar trazo</source>
        <translation>Terminer le tracé</translation>
    </message>
    <message>
        <source>Marca al menos dos puntos para el camino</source>
        <translation>Placez au moins deux points pour le chemin</translation>
    </message>
    <message>
        <source>Trazo cancelado</source>
        <translation>Tracé annulé</translation>
    </message>
    <message>
        <source>Puerta</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Muro de </source>
        <translation>Mur en </translation>
    </message>
    <message>
        <source>madera</source>
        <translation>bois</translation>
    </message>
    <message>
        <source>yeso</source>
        <translation>plâtre</translation>
    </message>
    <message>
        <source>piedra</source>
        <translation>pierre</translation>
    </message>
    <message>
        <source>Tejado de </source>
        <translation>Toit en </translation>
    </message>
    <message>
        <source>tablones</source>
        <translation>planches</translation>
    </message>
    <message>
        <source>paja</source>
        <translation>chaume</translation>
    </message>
    <message>
        <source>tejas</source>
        <translation>tuiles</translation>
    </message>
    <message>
        <source>El muro es demasiado corto</source>
        <translation>Le mur est trop court</translation>
    </message>
    <message>
        <source>Arrastra al menos una celda para la sala</source>
        <translation>Faites glisser au moins une case pour la salle</translation>
    </message>
    <message>
        <source>Acerca la puerta a un muro</source>
        <translation>Rapprochez la porte d’un mur</translation>
    </message>
    <message>
        <source>Puerta colocada</source>
        <translation>Porte placée</translation>
    </message>
    <message>
        <source>R/L giran · clic coloca · Esc cancela</source>
        <translation>R/L pivotent · clic pour placer · Échap annule</translation>
    </message>
    <message>
        <source>Cuadrícula</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Fila</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Columna</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source> copia</source>
        <translation> copie</translation>
    </message>
    <message>
        <source> (copia)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source> (copia </source>
        <translation> (copie </translation>
    </message>
    <message>
        <source>Selecciona un objeto para dispersarlo</source>
        <translation>Sélectionnez un objet pour le disperser</translation>
    </message>
    <message>
        <source>Dispersa «{name}»: arrastra por el lienzo</source>
        <translation>Dispersez « {name} » : faites glisser sur le canevas</translation>
    </message>
    <message>
        <source>Dispersados {n} objetos</source>
        <translation>{n} objets dispersés</translation>
    </message>
    <message>
        <source>Quitar tinte</source>
        <translation>Retirer la teinte</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>Profundidad 2.5D activada: lo más alto queda detrás</source>
        <translation>Profondeur 2.5D activée : ce qui est plus haut passe derrière</translation>
    </message>
    <message>
        <source>Profundidad 2.5D desactivada</source>
        <translation>Profondeur 2.5D désactivée</translation>
    </message>
    <message>
        <source>Eliminar </source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <source>WebGL2 no disponible</source>
        <translation>WebGL2 indisponible</translation>
    </message>
    <message>
        <source>La escena {name} no tiene terreno</source>
        <translation>La scène {name} n’a pas de terrain</translation>
    </message>
    <message>
        <source>No se pudo codificar el PNG</source>
        <translation>Encodage du PNG impossible</translation>
    </message>
    <message>
        <source>Luz · {n} px</source>
        <translation>Lumière · {n} px</translation>
    </message>
    <message>
        <source>Oscuridad de la escena</source>
        <translation>Obscurité de la scène</translation>
    </message>
    <message>
        <source>Sombras activadas</source>
        <translation>Ombres activées</translation>
    </message>
    <message>
        <source>Sombras desactivadas</source>
        <translation>Ombres désactivées</translation>
    </message>
    <message>
        <source>Noche</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>El mismo seed y ajustes repiten el resultado.</source>
        <translation>La même graine et les mêmes réglages donnent le même résultat.</translation>
    </message>
    <message>
        <source>Generar mapa</source>
        <translation>Générer une carte</translation>
    </message>
    <message>
        <source>Bosque y aldea</source>
        <translation>Forêt et village</translation>
    </message>
    <message>
        <source>Mazmorra y cripta</source>
        <translation>Donjon et crypte</translation>
    </message>
    <message>
        <source>Costa y pantano</source>
        <translation>Côte et marais</translation>
    </message>
    <message>
        <source>Interiores</source>
        <translation>Intérieurs</translation>
    </message>
    <message>
        <source>Bosque</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Aldea</source>
        <translation>Village</translation>
    </message>
    <message>
        <source>Costa</source>
        <translation>Côte</translation>
    </message>
    <message>
        <source>Pantano</source>
        <translation>Marais</translation>
    </message>
    <message>
        <source>Mazmorra</source>
        <translation>Donjon</translation>
    </message>
    <message>
        <source>Cripta</source>
        <translation>Crypte</translation>
    </message>
    <message>
        <source>Taberna</source>
        <translation>Taverne</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Cueva</source>
        <translation>Grotte</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Atardecer</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source> al atardecer</source>
        <translation> au crépuscule</translation>
    </message>
    <message>
        <source> nocturna</source>
        <translation> nocturne</translation>
    </message>
    <message>
        <source>Estancias</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Edificios</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <source>Otra semilla</source>
        <translation>Autre graine</translation>
    </message>
    <message>
        <source>Esto cierra el mundo abierto y sus escenas. ¿Seguir?</source>
        <translation>Cela ferme le monde ouvert et ses scènes. Continuer ?</translation>
    </message>
    <message>
        <source>Arena Castle Crashers</source>
        <translation>Arène Castle Crashers</translation>
    </message>
    <message>
        <source>Caída arcade</source>
        <translation>Chute arcade</translation>
    </message>
    <message>
        <source>Sala cenital</source>
        <translation>Salle vue de dessus</translation>
    </message>
    <message>
        <source>Entrar en la taberna</source>
        <translation>Entrer dans la taverne</translation>
    </message>
    <message>
        <source>El archivo no es un mundo de Kalidora Maps</source>
        <translation>Le fichier n’est pas un monde Kalidora Maps</translation>
    </message>
    <message>
        <source>Escena duplicada o sin id: {id}</source>
        <translation>Scène en double ou sans identifiant : {id}</translation>
    </message>
    <message>
        <source>La escena {name} no tiene plataformas</source>
        <translation>La scène {name} n’a pas de plateformes</translation>
    </message>
    <message>
        <source>La escena {name} no tiene puertas</source>
        <translation>La scène {name} n’a pas de portes</translation>
    </message>
    <message>
        <source>La arena {name}: {m}</source>
        <translation>L’arène {name} : {m}</translation>
    </message>
    <message>
        <source>La escena {name} no tiene un tablero de ajedrez válido</source>
        <translation>La scène {name} n’a pas d’échiquier valide</translation>
    </message>
    <message>
        <source>El tablero de {name} debe tener 8 escaques por lado</source>
        <translation>L’échiquier de {name} doit avoir 8 cases par côté</translation>
    </message>
    <message>
        <source>El tablero de {name} no tiene tamaño de escaque</source>
        <translation>L’échiquier de {name} n’a pas de taille de case</translation>
    </message>
    <message>
        <source>La escena {name} tiene una FEN inválida: {m}</source>
        <translation>La scène {name} a une FEN invalide : {m}</translation>
    </message>
    <message>
        <source>El tablero de {name} se sale de la escena</source>
        <translation>Le plateau de {name} dépasse de la scène</translation>
    </message>
    <message>
        <source>El mundo no tiene escena inicial</source>
        <translation>Le monde n’a pas de scène de départ</translation>
    </message>
    <message>
        <source>Portal duplicado: {id}</source>
        <translation>Portail en double : {id}</translation>
    </message>
    <message>
        <source>Portal {id}: origen inexistente</source>
        <translation>Portail {id} : origine inexistante</translation>
    </message>
    <message>
        <source>Portal {id}: destino inexistente</source>
        <translation>Portail {id} : destination inexistante</translation>
    </message>
    <message>
        <source>Portal {id}: enlaza consigo mismo</source>
        <translation>Portail {id} : se relie à lui-même</translation>
    </message>
    <message>
        <source>Portal {id}: entrada inválida</source>
        <translation>Portail {id} : entrée invalide</translation>
    </message>
    <message>
        <source>Ajedrez</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Arkanoid</source>
        <translation>Arkanoid</translation>
    </message>
    <message>
        <source>Aventura</source>
        <translation>Aventure</translation>
    </message>
    <message>
        <source>Exterior</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Mundo</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>Escena</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Naves</source>
        <translation>Vaisseaux</translation>
    </message>
    <message>
        <source>Plataformas</source>
        <translation>Plateformes</translation>
    </message>
    <message>
        <source>Tablero</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Mi proyecto</source>
        <translation>Mon projet</translation>
    </message>
    <message>
        <source>Nuevo proyecto</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Proyecto nuevo creado</source>
        <translation>Nouveau projet créé</translation>
    </message>
    <message>
        <source>Escena eliminada · {n} enlaces limpiados</source>
        <translation>Scène supprimée · {n} liens nettoyés</translation>
    </message>
    <message>
        <source>Escena eliminada</source>
        <translation>Scène supprimée</translation>
    </message>
    <message>
        <source>Escena eliminada · el proyecto se quedó vacío</source>
        <translation>Scène supprimée · le projet est maintenant vide</translation>
    </message>
    <message>
        <source>Escena restaurada</source>
        <translation>Scène restaurée</translation>
    </message>
    <message>
        <source>Esta escena todavía no se puede duplicar</source>
        <translation>Cette scène ne peut pas encore être dupliquée</translation>
    </message>
    <message>
        <source>Escena clonada</source>
        <translation>Scène clonée</translation>
    </message>
    <message>
        <source>Deshacer el cambio de la escena</source>
        <translation>Annuler la modification de la scène</translation>
    </message>
    <message>
        <source>Rehacer el cambio de la escena</source>
        <translation>Rétablir la modification de la scène</translation>
    </message>
    <message>
        <source>Regenerada: sustituyó tu edición a mano</source>
        <translation>Régénérée : vos retouches manuelles ont été remplacées</translation>
    </message>
    <message>
        <source>Edición recuperada</source>
        <translation>Retouches récupérées</translation>
    </message>
    <message>
        <source>Escena regenerada</source>
        <translation>Scène régénérée</translation>
    </message>
    <message>
        <source>Regenerar sustituye lo que editaste a mano</source>
        <translation>Régénérer remplace ce que vous avez retouché à la main</translation>
    </message>
    <message>
        <source>Regenerar con otra semilla</source>
        <translation>Régénérer avec une autre graine</translation>
    </message>
    <message>
        <source>Mundo guardado</source>
        <translation>Monde enregistré</translation>
    </message>
    <message>
        <source>No se pudo guardar el mundo: {msg}</source>
        <translation>Enregistrement du monde impossible : {msg}</translation>
    </message>
    <message>
        <source>¿Cerrar el mundo sin guardar el archivo .kmundo?</source>
        <translation>Fermer le monde sans enregistrer le fichier .kmundo ?</translation>
    </message>
    <message>
        <source>Mundo cerrado</source>
        <translation>Monde fermé</translation>
    </message>
    <message>
        <source>Mundo recuperado · edítalo y exporta cuando quieras</source>
        <translation>Monde récupéré · modifiez-le et exportez quand vous voulez</translation>
    </message>
    <message>
        <source>EXPORTAR</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>Exportar PNG del mapa</source>
        <translation>Exporter le PNG de la carte</translation>
    </message>
    <message>
        <source>+ Capas</source>
        <translation>+ Calques</translation>
    </message>
    <message>
        <source>Exportar PNG y capas por separado</source>
        <translation>Exporter le PNG et les calques séparément</translation>
    </message>
    <message>
        <source>Exportar mapa para Foundry, Roll20 y otros VTT (UVTT)</source>
        <translation>Exporter la carte pour Foundry, Roll20 et d’autres VTT (UVTT)</translation>
    </message>
    <message>
        <source>Resolución de exportación</source>
        <translation>Résolution d’exportation</translation>
    </message>
    <message>
        <source>PNG vacío</source>
        <translation>PNG vide</translation>
    </message>
    <message>
        <source>Exportación cancelada</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>Mapa exportado</source>
        <translation>Carte exportée</translation>
    </message>
    <message>
        <source>Mapa descargado</source>
        <translation>Carte téléchargée</translation>
    </message>
    <message>
        <source>No se pudo exportar: {msg}</source>
        <translation>Exportation impossible : {msg}</translation>
    </message>
    <message>
        <source>PNG y UVTT exportados</source>
        <translation>PNG et UVTT exportés</translation>
    </message>
    <message>
        <source>UVTT descargado</source>
        <translation>UVTT téléchargé</translation>
    </message>
    <message>
        <source>No se pudo exportar UVTT: {msg}</source>
        <translation>Exportation UVTT impossible : {msg}</translation>
    </message>
    <message>
        <source>Cargando arte y packs…</source>
        <translation>Chargement de l’art et des packs…</translation>
    </message>
    <message>
        <source>Montando el taller…</source>
        <translation>Installation de l’atelier…</translation>
    </message>
    <message>
        <source>Mapa recuperado</source>
        <translation>Carte récupérée</translation>
    </message>
    <message>
        <source>El taller arrancó a medias; revisa la consola</source>
        <translation>L’atelier n’a démarré qu’à moitié ; consultez la console</translation>
    </message>
    <message>
        <source>KALIDORA MAPS</source>
        <translation>KALIDORA MAPS</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source> + clic seleccionas varios objetos; «Organizar» alinea, distribuye, crea formaciones y dispersa copias para llenar una zona.</source>
        <translation> + clic sélectionne plusieurs objets ; « Organiser » aligne, répartit, crée des formations et disperse des copies pour remplir une zone.</translation>
    </message>
    <message>
        <source> al arrastrar el mando encaja a 15°.</source>
        <translation> pendant le glissement, la poignée s’aligne par pas de 15°.</translation>
    </message>
    <message>
        <source> al mover.</source>
        <translation> pendant le déplacement.</translation>
    </message>
    <message>
        <source> arrastra un rectángulo: salen suelo, muros, puerta y tejado. Añade </source>
        <translation> faites glisser un rectangle : sol, murs, porte et toit apparaissent. Ajoutez </translation>
    </message>
    <message>
        <source> con muros, puertas y luces, más el PNG sin luz horneada.</source>
        <translation> avec murs, portes et lumières, plus le PNG sans lumière précalculée.</translation>
    </message>
    <message>
        <source> giran 45° por pulsación; </source>
        <translation> font pivoter de 45° par appui ; </translation>
    </message>
    <message>
        <source> las enciende y </source>
        <translation> les active et </translation>
    </message>
    <message>
        <source> para Foundry y Roll20.</source>
        <translation> pour Foundry et Roll20.</translation>
    </message>
    <message>
        <source> suelta la rejilla para colocarte libre sin perderlas.</source>
        <translation> libère la grille pour placer librement sans les perdre.</translation>
    </message>
    <message>
        <source> sueltos cuando quieras.</source>
        <translation> séparément quand vous voulez.</translation>
    </message>
    <message>
        <source> y </source>
        <translation> et </translation>
    </message>
    <message>
        <source> y exporta PNG, PNG por capas o </source>
        <translation> et exportez en PNG, PNG par calques ou </translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>2.5D</source>
        <translation>2.5D</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>: la oscuridad de la escena se recorta con sombras reales proyectadas por los muros.</source>
        <translation> : l’obscurité de la scène est découpée par de vraies ombres projetées par les murs.</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>ARTE</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abrir mapa o mundo (Ctrl+O)</source>
        <translation>Ouvrir une carte ou un monde (Ctrl+O)</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Amatista real</source>
        <translation>Améthyste royale</translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Arte con IA</source>
        <translation>Art par IA</translation>
    </message>
    <message>
        <source>Atajos</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Auto-orientar</source>
        <translation>Orientation auto</translation>
    </message>
    <message>
        <source>Auto-orientar: al colocar una pieza cerca de un muro, gira sola hacia él</source>
        <translation>Orientation auto : une pièce placée près d’un mur se tourne d’elle-même vers lui</translation>
    </message>
    <message>
        <source>Ayuda y atajos (?)</source>
        <translation>Aide et raccourcis (?)</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Biblioteca de partes ARMADAS (pisos, estructuras, habitaciones, segmentos) listas para combinar por sus bocas</source>
        <translation>Bibliothèque de parties ASSEMBLÉES (sols, structures, pièces, segments) prêtes à combiner par leurs ouvertures</translation>
    </message>
    <message>
        <source>CONSTRUIR</source>
        <translation>CONSTRUIRE</translation>
    </message>
    <message>
        <source>Cambia el tamaño de celda y el imán; los objetos no se mueven.</source>
        <translation>Change la taille des cases et l’aimant ; les objets ne bougent pas.</translation>
    </message>
    <message>
        <source>Cambios sin guardar</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Celda {w}×{h}</source>
        <translation>Case {w}×{h}</translation>
    </message>
    <message>
        <source>Coloca </source>
        <translation>Placez </translation>
    </message>
    <message>
        <source>Colocar luz (L)</source>
        <translation>Placer une lumière (L)</translation>
    </message>
    <message>
        <source>Con </source>
        <translation>Avec </translation>
    </message>
    <message>
        <source>Con una pieza seleccionada, la perilla ajusta el ángulo y </source>
        <translation>Avec une pièce sélectionnée, le bouton rotatif règle l’angle et </translation>
    </message>
    <message>
        <source>Contraer la cinta</source>
        <translation>Replier le ruban</translation>
    </message>
    <message>
        <source>Crear mundo</source>
        <translation>Créer un monde</translation>
    </message>
    <message>
        <source>Cristal</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Cuadrada</source>
        <translation>Carrée</translation>
    </message>
    <message>
        <source>DISPERSAR</source>
        <translation>DISPERSER</translation>
    </message>
    <message>
        <source>Detalles útiles</source>
        <translation>Détails utiles</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Dispersa el objeto seleccionado arrastrando por el lienzo</source>
        <translation>Dispersez l’objet sélectionné en faisant glisser sur le canevas</translation>
    </message>
    <message>
        <source>Dispersar</source>
        <translation>Disperser</translation>
    </message>
    <message>
        <source>Dureza</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Edificio</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Edificio: arrastra para crear sala (E)</source>
        <translation>Bâtiment : faites glisser pour créer une salle (E)</translation>
    </message>
    <message>
        <source>El botón «64×64» junto al imán cambia el tamaño de celda de la rejilla al instante.</source>
        <translation>Le bouton « 64×64 » à côté de l’aimant change aussitôt la taille des cases de la grille.</translation>
    </message>
    <message>
        <source>Elige objetos del pack cenital o carga tu carpeta. Escala con los tiradores y gira con el mando superior.</source>
        <translation>Choisissez des objets du pack vue de dessus ou chargez votre dossier. Redimensionnez avec les poignées et pivotez avec la poignée du haut.</translation>
    </message>
    <message>
        <source>Empezar un proyecto nuevo con una escena en blanco</source>
        <translation>Commencer un nouveau projet avec une scène vierge</translation>
    </message>
    <message>
        <source>Esmeralda latón</source>
        <translation>Émeraude laiton</translation>
    </message>
    <message>
        <source>Expandir la cinta</source>
        <translation>Déplier le ruban</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exportar todas las escenas del proyecto como mundo (Studio o carpeta neutra)</source>
        <translation>Exporter toutes les scènes du projet comme monde (Studio ou dossier neutre)</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Déroulement</translation>
    </message>
    <message>
        <source>GIRAR</source>
        <translation>PIVOTER</translation>
    </message>
    <message>
        <source>Genera las escenas del mundo en el proyecto; se exportan desde Exportar</source>
        <translation>Génère les scènes du monde dans le projet ; elles s’exportent depuis Exporter</translation>
    </message>
    <message>
        <source>Genera prompts de arte para IAs externas y puebla escenas desde el PNG devuelto</source>
        <translation>Génère des prompts d’art pour des IA externes et peuple des scènes à partir du PNG obtenu</translation>
    </message>
    <message>
        <source>Generar</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Generar un mapa completo a partir de una semilla</source>
        <translation>Générer une carte complète à partir d’une graine</translation>
    </message>
    <message>
        <source>Girar 15° a la derecha (R)</source>
        <translation>Pivoter de 15° à droite (R)</translation>
    </message>
    <message>
        <source>Girar 15° a la izquierda (L)</source>
        <translation>Pivoter de 15° à gauche (L)</translation>
    </message>
    <message>
        <source>Girar 45° a la derecha</source>
        <translation>Pivoter de 45° à droite</translation>
    </message>
    <message>
        <source>Girar 45° a la izquierda</source>
        <translation>Pivoter de 45° à gauche</translation>
    </message>
    <message>
        <source>Grafito cromado</source>
        <translation>Graphite chromé</translation>
    </message>
    <message>
        <source>Guarda el </source>
        <translation>Enregistrez le </translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Guardar (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Guardar el mundo en un archivo .kmundo</source>
        <translation>Enregistrer le monde dans un fichier .kmundo</translation>
    </message>
    <message>
        <source>Guardar el mundo en un archivo .kmundo (Ctrl+S)</source>
        <translation>Enregistrer le monde dans un fichier .kmundo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Guías</source>
        <translation>Guides</translation>
    </message>
    <message>
        <source>Guías de alineación (U)</source>
        <translation>Guides d’alignement (U)</translation>
    </message>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORIQUE</translation>
    </message>
    <message>
        <source>Imán</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>Imán a la rejilla</source>
        <translation>Aimanter à la grille</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industriel</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>LUCES</source>
        <translation>LUMIÈRES</translation>
    </message>
    <message>
        <source>LUZ</source>
        <translation>LUMIÈRE</translation>
    </message>
    <message>
        <source>Las guías alinean la pieza con bordes y centros de otros objetos o del mapa; </source>
        <translation>Les guides alignent la pièce sur les bords et les centres des autres objets ou de la carte ; </translation>
    </message>
    <message>
        <source>Listo</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Los edificios se imantan a la rejilla; el imán de objetos se desactiva con </source>
        <translation>Les bâtiments s’aimantent à la grille ; l’aimant des objets se désactive avec </translation>
    </message>
    <message>
        <source>Luces</source>
        <translation>Lumières</translation>
    </message>
    <message>
        <source>Luz</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Mostrar u ocultar paneles</source>
        <translation>Afficher ou masquer les panneaux</translation>
    </message>
    <message>
        <source>Mostrar u ocultar tejados</source>
        <translation>Afficher ou masquer les toits</translation>
    </message>
    <message>
        <source>Mostrar {name}</source>
        <translation>Afficher {name}</translation>
    </message>
    <message>
        <source>Muro</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Muro entre esquinas (M)</source>
        <translation>Mur entre deux coins (M)</translation>
    </message>
    <message>
        <source>Muros y puertas</source>
        <translation>Murs et portes</translation>
    </message>
    <message>
        <source>Neón caramelo</source>
        <translation>Néon bonbon</translation>
    </message>
    <message>
        <source>Nueva escena</source>
        <translation>Nouvelle scène</translation>
    </message>
    <message>
        <source>Nueva escena en el proyecto (Ctrl+N)</source>
        <translation>Nouvelle scène dans le projet (Ctrl+N)</translation>
    </message>
    <message>
        <source>Objetos</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Obsidiana</source>
        <translation>Obsidienne</translation>
    </message>
    <message>
        <source>Oficina</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Opacidad</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Oscuro</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>PROFUNDIDAD</source>
        <translation>PROFONDEUR</translation>
    </message>
    <message>
        <source>Paneles</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Paneles acoplables</source>
        <translation>Panneaux ancrables</translation>
    </message>
    <message>
        <source>Paneles cerrados</source>
        <translation>Panneaux fermés</translation>
    </message>
    <message>
        <source>Pincel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Pincel de terreno (B)</source>
        <translation>Pinceau de terrain (B)</translation>
    </message>
    <message>
        <source>Pinta el terreno y traza caminos o ríos con puntos y curvas.</source>
        <translation>Peignez le terrain et tracez chemins ou rivières avec des points et des courbes.</translation>
    </message>
    <message>
        <source>Pintar {name} ({n})</source>
        <translation>Peindre {name} ({n})</translation>
    </message>
    <message>
        <source>Poner el ángulo en 0°</source>
        <translation>Remettre l’angle à 0°</translation>
    </message>
    <message>
        <source>Profundidad 2.5D: al colocar o mover, lo que está más arriba en el lienzo queda detrás</source>
        <translation>Profondeur 2.5D : en plaçant ou en déplaçant, ce qui est plus haut sur le canevas passe derrière</translation>
    </message>
    <message>
        <source>Puerta sobre un muro (P)</source>
        <translation>Porte sur un mur (P)</translation>
    </message>
    <message>
        <source>REJILLA</source>
        <translation>GRILLE</translation>
    </message>
    <message>
        <source>Rejilla</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Rejilla (G)</source>
        <translation>Grille (G)</translation>
    </message>
    <message>
        <source>Restablecer distribución</source>
        <translation>Réinitialiser la disposition</translation>
    </message>
    <message>
        <source>SECCIONES</source>
        <translation>SECTIONS</translation>
    </message>
    <message>
        <source>Secciones</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Sombras: contorno del terreno y caída suave de muros y tejados</source>
        <translation>Ombres : contour du terrain et ombre douce des murs et des toits</translation>
    </message>
    <message>
        <source>Suelos</source>
        <translation>Sols</translation>
    </message>
    <message>
        <source>TERRENO</source>
        <translation>TERRAIN</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Tema de la interfaz</source>
        <translation>Thème de l’interface</translation>
    </message>
    <message>
        <source>Temas de Kalidora</source>
        <translation>Thèmes Kalidora</translation>
    </message>
    <message>
        <source>Terreno</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Trazar camino de tierra (C)</source>
        <translation>Tracer un chemin de terre (C)</translation>
    </message>
    <message>
        <source>Trazar río (R)</source>
        <translation>Tracer une rivière (R)</translation>
    </message>
    <message>
        <source>VTT</source>
        <translation>VTT</translation>
    </message>
    <message>
        <source>VTT (UVTT)</source>
        <translation>VTT (UVTT)</translation>
    </message>
    <message>
        <source>VTT guarda un </source>
        <translation>VTT enregistre un </translation>
    </message>
    <message>
        <source>Ver luces y sombras</source>
        <translation>Voir lumières et ombres</translation>
    </message>
    <message>
        <source>camino</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>cancelar</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>cerrar trazo</source>
        <translation>terminer le tracé</translation>
    </message>
    <message>
        <source>deshacer</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>edificio</source>
        <translation>bâtiment</translation>
    </message>
    <message>
        <source>girar 45°</source>
        <translation>pivoter de 45°</translation>
    </message>
    <message>
        <source>guardar</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>guías</source>
        <translation>guides</translation>
    </message>
    <message>
        <source>luz (sin selección)</source>
        <translation>lumière (sans sélection)</translation>
    </message>
    <message>
        <source>material</source>
        <translation>matériau</translation>
    </message>
    <message>
        <source>muro</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>pincel</source>
        <translation>pinceau</translation>
    </message>
    <message>
        <source>puerta</source>
        <translation>porte</translation>
    </message>
    <message>
        <source>rejilla</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>río (sin selección)</source>
        <translation>rivière (sans sélection)</translation>
    </message>
    <message>
        <source>seleccionar</source>
        <translation>sélectionner</translation>
    </message>
    <message>
        <source>x {x} · y {y} · celda {u}, {v}</source>
        <translation>x {x} · y {y} · case {u}, {v}</translation>
    </message>
    <message>
        <source>{n} px</source>
        <translation>{n} px</translation>
    </message>
    <message>
        <source>«+ Capas» separa terreno, construcción, objetos, rejilla y luces con fondo transparente.</source>
        <translation>« + Calques » sépare terrain, construction, objets, grille et lumières sur fond transparent.</translation>
    </message>
    <message>
        <source>«Tejados» oculta las cubiertas para amueblar interiores; «Noche» controla la oscuridad.</source>
        <translation>« Toits » masque les toitures pour meubler les intérieurs ; « Nuit » règle l’obscurité.</translation>
    </message>
    <message>
        <source>Agua y caminos</source>
        <translation>Eau et chemins</translation>
    </message>
    <message>
        <source>Contenedores y props</source>
        <translation>Conteneurs et accessoires</translation>
    </message>
    <message>
        <source>Estructuras</source>
        <translation>Structures</translation>
    </message>
    <message>
        <source>Interior y mobiliario</source>
        <translation>Intérieur et mobilier</translation>
    </message>
    <message>
        <source>Naturaleza</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Pack isométrico · Biblioteca</source>
        <translation>Pack isométrique · Bibliothèque</translation>
    </message>
    <message>
        <source>Pack isométrico · Dungeon</source>
        <translation>Pack isométrique · Donjon</translation>
    </message>
    <message>
        <source>Pack isométrico · Granja</source>
        <translation>Pack isométrique · Ferme</translation>
    </message>
    <message>
        <source>Pack isométrico · Naturaleza</source>
        <translation>Pack isométrique · Nature</translation>
    </message>
    <message>
        <source>Sin resultados para «{q}».</source>
        <translation>Aucun résultat pour « {q} ».</translation>
    </message>
    <message>
        <source>{name} — clic para colocar</source>
        <translation>{name} — cliquez pour placer</translation>
    </message>
    <message>
        <source>{name} — {w}×{h} px · sin tejado, clic para colocar</source>
        <translation>{name} — {w}×{h} px · sans toit, cliquez pour placer</translation>
    </message>
    <message>
        <source>Buscar casa, tienda, torre…</source>
        <translation>Rechercher maison, boutique, tour…</translation>
    </message>
    <message>
        <source>Buscar árbol, roca, mesa, cama…</source>
        <translation>Rechercher arbre, rocher, table, lit…</translation>
    </message>
    <message>
        <source>CC0 · dibujado por Kalidora Maps</source>
        <translation>CC0 · dessiné par Kalidora Maps</translation>
    </message>
    <message>
        <source>Clic para colocar el objeto. Pack isométrico con licencia CC0, dibujado por Kalidora Maps.</source>
        <translation>Cliquez pour placer l’objet. Pack isométrique sous licence CC0, dessiné par Kalidora Maps.</translation>
    </message>
    <message>
        <source>Clic para colocar el edificio. R/L lo giran 45°, Esc cancela.</source>
        <translation>Cliquez pour placer le bâtiment. R/L le font pivoter de 45°, Échap annule.</translation>
    </message>
    <message>
        <source>activar</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>Tamaño en píxeles</source>
        <translation>Taille en pixels</translation>
    </message>
    <message>
        <source>Dureza de la punta</source>
        <translation>Dureté de la pointe</translation>
    </message>
    <message>
        <source>Opacidad del trazo</source>
        <translation>Opacité du trait</translation>
    </message>
    <message>
        <source>Arrastra sobre el mapa. [ y ] cambian el tamaño; pinta en los bordes para mezclar materiales.</source>
        <translation>Faites glisser sur la carte. [ et ] changent la taille ; peignez sur les bords pour mélanger les matériaux.</translation>
    </message>
    <message>
        <source>Capas</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>arriba → abajo</source>
        <translation>haut → bas</translation>
    </message>
    <message>
        <source>fijo</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>Visibles</source>
        <translation>Visibles</translation>
    </message>
    <message>
        <source>Ocultos</source>
        <translation>Masqués</translation>
    </message>
    <message>
        <source>Ocultar tejados para editar interiores</source>
        <translation>Masquer les toits pour modifier les intérieurs</translation>
    </message>
    <message>
        <source>Mostrar tejados</source>
        <translation>Afficher les toits</translation>
    </message>
    <message>
        <source>Tejados ocultos: ya puedes seleccionar muros, puertas y objetos del interior.</source>
        <translation>Toits masqués : vous pouvez maintenant sélectionner murs, portes et objets de l’intérieur.</translation>
    </message>
    <message>
        <source>Activa</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Apagada</source>
        <translation>Éteinte</translation>
    </message>
    <message>
        <source>Ver u ocultar la iluminación</source>
        <translation>Afficher ou masquer l’éclairage</translation>
    </message>
    <message>
        <source>Partes armadas listas para combinar</source>
        <translation>Parties assemblées prêtes à combiner</translation>
    </message>
    <message>
        <source>Busca una sección…</source>
        <translation>Rechercher une section…</translation>
    </message>
    <message>
        <source>Las primeras secciones llegan en la próxima horneada</source>
        <translation>Les premières sections arrivent dans la prochaine fournée</translation>
    </message>
    <message>
        <source>Se combinan por sus BOCAS con encaje automático y conservan su lógica (trampas, premios y puertas) ya configurada.</source>
        <translation>Elles se combinent par leurs OUVERTURES avec emboîtement automatique et gardent leur logique (pièges, récompenses et portes) déjà configurée.</translation>
    </message>
    <message>
        <source>Mismo catálogo en Kalidora Studio: lo que colocas aquí viaja al paquete.</source>
        <translation>Même catalogue dans Kalidora Studio : ce que vous placez ici part dans le paquet.</translation>
    </message>
    <message>
        <source>Ocultar panel</source>
        <translation>Masquer le panneau</translation>
    </message>
    <message>
        <source>Editor de mapas cenitales e isométricos para juegos y mesas de rol.</source>
        <translation>Éditeur de cartes vue de dessus et isométriques pour jeux et jeux de rôle.</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Entendido</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>tecla Espacio</source>
        <translation>touche Espace</translation>
    </message>
    <message>
        <source>arrastrar</source>
        <translation>glisser</translation>
    </message>
    <message>
        <source>mover vista</source>
        <translation>déplacer la vue</translation>
    </message>
    <message>
        <source>Colocando</source>
        <translation>Placement de</translation>
    </message>
    <message>
        <source>clic para colocar</source>
        <translation>cliquez pour placer</translation>
    </message>
    <message>
        <source>termina</source>
        <translation>termine</translation>
    </message>
    <message>
        <source>Trazando</source>
        <translation>Tracé en cours</translation>
    </message>
    <message>
        <source>haz clic para empezar</source>
        <translation>cliquez pour commencer</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>puntos</source>
        <translation>points</translation>
    </message>
    <message>
        <source>cierra</source>
        <translation>ferme</translation>
    </message>
    <message>
        <source>cancela</source>
        <translation>annule</translation>
    </message>
    <message>
        <source>Colocando {name} — clic en el mapa; Esc termina</source>
        <translation>Placement de {name} — cliquez sur la carte ; Échap termine</translation>
    </message>
    <message>
        <source>Muro — arrastra entre dos esquinas de la rejilla</source>
        <translation>Mur — faites glisser entre deux coins de la grille</translation>
    </message>
    <message>
        <source>Edificio — arrastra un rectángulo; crea suelo, muros, puerta y tejado</source>
        <translation>Bâtiment — faites glisser un rectangle ; crée sol, murs, porte et toit</translation>
    </message>
    <message>
        <source>Puerta — haz clic sobre un muro</source>
        <translation>Porte — cliquez sur un mur</translation>
    </message>
    <message>
        <source>Luz — haz clic para colocar una fuente de luz con sombras</source>
        <translation>Lumière — cliquez pour placer une source de lumière avec ombres</translation>
    </message>
    <message>
        <source>Camino o río — clic para añadir puntos; Enter cierra</source>
        <translation>Chemin ou rivière — cliquez pour ajouter des points ; Entrée termine</translation>
    </message>
    <message>
        <source>{name} — arrastra para mover; Supr lo elimina</source>
        <translation>{name} — glisser pour déplacer ; Suppr le supprime</translation>
    </message>
    <message>
        <source>{name} — tiradores para escalar, perilla para girar; R/L giran 45°</source>
        <translation>{name} — poignées pour redimensionner, bouton rotatif pour pivoter ; R/L pivotent de 45°</translation>
    </message>
    <message>
        <source>Elige un objeto o arrastra un marco para seleccionar varios; construye una sala o pinta terreno</source>
        <translation>Choisissez un objet ou tracez un cadre pour en sélectionner plusieurs ; construisez une salle ou peignez le terrain</translation>
    </message>
    <message>
        <source>Tamaño de celda de la rejilla</source>
        <translation>Taille des cases de la grille</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Dézoomer</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Zoomer</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Ajustar (0)</source>
        <translation>Ajuster (0)</translation>
    </message>
    <message>
        <source>Escenas</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>En escena</source>
        <translation>Dans la scène</translation>
    </message>
    <message>
        <source>Propiedades</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>{name} · Ctrl o Shift + clic selecciona varios · Ctrl + arrastrar clona</source>
        <translation>{name} · Ctrl ou Maj + clic en sélectionne plusieurs · Ctrl + glisser clone</translation>
    </message>
    <message>
        <source>Terreno base</source>
        <translation>Terrain de base</translation>
    </message>
    <message>
        <source>bloqueado</source>
        <translation>verrouillé</translation>
    </message>
    <message>
        <source>3 materiales</source>
        <translation>3 matériaux</translation>
    </message>
    <message>
        <source>Aún no hay objetos. Elige uno en la paleta derecha y haz clic en el mapa.</source>
        <translation>Pas encore d’objets. Choisissez-en un dans la palette de droite et cliquez sur la carte.</translation>
    </message>
    <message>
        <source>Posición y tamaño</source>
        <translation>Position et taille</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Rotación</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Tinte</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Color libre</source>
        <translation>Couleur libre</translation>
    </message>
    <message>
        <source>Fuerza</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Voltear</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Selecciona una figura o un objeto para ajustar sus propiedades.</source>
        <translation>Sélectionnez une figure ou un objet pour régler ses propriétés.</translation>
    </message>
    <message>
        <source>Editor de mapas cenitales · preparando packs, objetos y texturas</source>
        <translation>Éditeur de cartes vue de dessus · préparation des packs, objets et textures</translation>
    </message>
    <message>
        <source>Nuevo mapa (Ctrl+N)</source>
        <translation>Nouvelle carte (Ctrl+N)</translation>
    </message>
    <message>
        <source>Abrir mapa (Ctrl+O)</source>
        <translation>Ouvrir une carte (Ctrl+O)</translation>
    </message>
    <message>
        <source>Generar un proyecto de escenas enlazadas para Kalidora Studio</source>
        <translation>Générer un projet de scènes liées pour Kalidora Studio</translation>
    </message>
    <message>
        <source>Mostrar capas</source>
        <translation>Afficher les calques</translation>
    </message>
    <message>
        <source>Mostrar objetos</source>
        <translation>Afficher les objets</translation>
    </message>
    <message>
        <source>Arena de oleadas: los moldes, el jefe y la salida sellada viajan al paquete de Studio.</source>
        <translation>Arène de vagues : les modèles, le boss et la sortie scellée partent dans le paquet Studio.</translation>
    </message>
    <message>
        <source>Girar objeto</source>
        <translation>Faire pivoter l’objet</translation>
    </message>
    <message>
        <source>Eliminar (Supr) </source>
        <translation>Supprimer (Suppr) </translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Arrastra sobre el mapa. Pinta en los bordes para mezclar materiales; el agua se anima sola.</source>
        <translation>Faites glisser sur la carte. Peignez sur les bords pour mélanger les matériaux ; l’eau s’anime toute seule.</translation>
    </message>
    <message>
        <source>{name} · Ctrl o Shift + clic para seleccionar varios</source>
        <translation>{name} · Ctrl ou Maj + clic pour en sélectionner plusieurs</translation>
    </message>
    <message>
        <source>Cenital · top-down</source>
        <translation>Vue de dessus · top-down</translation>
    </message>
    <message>
        <source>Pack isométrico (extra)</source>
        <translation>Pack isométrique (extra)</translation>
    </message>
    <message>
        <source>Clic en un objeto para colocarlo en el mapa. Esc cancela.</source>
        <translation>Cliquez sur un objet pour le placer sur la carte. Échap annule.</translation>
    </message>
    <message>
        <source>Nuevo mapa</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Cenital 2D</source>
        <translation>Vue de dessus 2D</translation>
    </message>
    <message>
        <source>Rejilla cuadrada, muros, luces y tejados</source>
        <translation>Grille carrée, murs, lumières et toits</translation>
    </message>
    <message>
        <source>Modo extra con el pack isométrico</source>
        <translation>Mode supplémentaire avec le pack isométrique</translation>
    </message>
    <message>
        <source>Se abrirá un mapa nuevo con césped y rejilla. El mapa actual queda en el autoguardado si no lo has guardado.</source>
        <translation>Une nouvelle carte avec de l’herbe et une grille va s’ouvrir. La carte actuelle reste dans la sauvegarde automatique si vous ne l’avez pas enregistrée.</translation>
    </message>
    <message>
        <source>Crear mapa</source>
        <translation>Créer la carte</translation>
    </message>
    <message>
        <source>«Kalidora» crea un proyecto para Kalidora Studio: mundo abierto, ruta de plataformas, híbrido con puertas a salas cenitales, tablero, </source>
        <translation>« Kalidora » crée un projet pour Kalidora Studio : monde ouvert, parcours de plateformes, hybride avec des portes vers des salles vue de dessus, plateau, </translation>
    </message>
    <message>
        <source>aventura por salas</source>
        <translation>aventure de salle en salle</translation>
    </message>
    <message>
        <source>arena de naves</source>
        <translation>arène de vaisseaux</translation>
    </message>
    <message>
        <source>sala Arkanoid</source>
        <translation>salle Arkanoid</translation>
    </message>
    <message>
        <source>En el mismo diálogo puedes elegir «Neutral · JSON + PNG»: una carpeta con mundo.json, una imagen por escena, el .kmap editable, el .dd2vtt (UVTT) de las escenas cenitales y vista.html para recorrerla, para cualquier motor.</source>
        <translation>Dans la même boîte de dialogue, vous pouvez choisir « Neutre · JSON + PNG » : un dossier avec mundo.json, une image par scène, le .kmap modifiable, le .dd2vtt (UVTT) des scènes vue de dessus et vista.html pour le parcourir, pour n’importe quel moteur.</translation>
    </message>
    <message>
        <source>Crear juego para Kalidora Studio</source>
        <translation>Créer un jeu pour Kalidora Studio</translation>
    </message>
    <message>
        <source>Genera el mundo y guárdalo como carpeta neutra: mundo.json y una imagen por escena, para cualquier motor.</source>
        <translation>Générez le monde et enregistrez-le comme dossier neutre : mundo.json et une image par scène, pour n’importe quel moteur.</translation>
    </message>
    <message>
        <source>Genera un mundo cenital o un híbrido de plataformas con interiores y puertas que teletransportan.</source>
        <translation>Générez un monde vue de dessus ou un hybride de plateformes avec des intérieurs et des portes qui téléportent.</translation>
    </message>
    <message>
        <source>Proyecto generado</source>
        <translation>Projet généré</translation>
    </message>
    <message>
        <source>Oca, serpientes y escaleras, circuito o caída arcade.</source>
        <translation>Jeu de l’oie, serpents et échelles, circuit ou chute arcade.</translation>
    </message>
    <message>
        <source>Un paquete .kalidoraproject con escenas, portales y ajustes listos.</source>
        <translation>Un paquet .kalidoraproject avec scènes, portails et réglages prêts.</translation>
    </message>
    <message>
        <source>Nombre del proyecto</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Así aparecerá en Studio</source>
        <translation>C’est ainsi qu’il apparaîtra dans Studio</translation>
    </message>
    <message>
        <source>pelotas</source>
        <translation>balles</translation>
    </message>
    <message>
        <source>puzzles</source>
        <translation>énigmes</translation>
    </message>
    <message>
        <source>y publicado</source>
        <translation>et publié</translation>
    </message>
    <message>
        <source>publicado</source>
        <translation>publié</translation>
    </message>
    <message>
        <source>dónde se juega</source>
        <translation>où l’on joue</translation>
    </message>
    <message>
        <source>interiores únicos</source>
        <translation>intérieurs uniques</translation>
    </message>
    <message>
        <source>escenas en total</source>
        <translation>scènes au total</translation>
    </message>
    <message>
        <source>{n} miradores · {p} portales · {kb}</source>
        <translation>{n} belvédères · {p} portails · {kb}</translation>
    </message>
    <message>
        <source>1 arena · 3 oleadas · 1 jefe · {kb}</source>
        <translation>1 arène · 3 vagues · 1 boss · {kb}</translation>
    </message>
    <message>
        <source>1 sala · 24 ladrillos · pelota de goma · {kb}</source>
        <translation>1 salle · 24 briques · balle en caoutchouc · {kb}</translation>
    </message>
    <message>
        <source>{n} salas · {p} puzzles · {kb}</source>
        <translation>{n} salles · {p} énigmes · {kb}</translation>
    </message>
    <message>
        <source>Rejilla 10 × 18 · caída arcade · {kb}</source>
        <translation>Grille 10 × 18 · chute arcade · {kb}</translation>
    </message>
    <message>
        <source>{n} casillas · {p} fichas · {kb}</source>
        <translation>{n} cases · {p} pions · {kb}</translation>
    </message>
    <message>
        <source>1 mirador · {n} interiores · {p} portales · {kb}</source>
        <translation>1 belvédère · {n} intérieurs · {p} portails · {kb}</translation>
    </message>
    <message>
        <source>{e} exteriores · {i} interiores · {p} portales · {kb}</source>
        <translation>{e} extérieurs · {i} intérieurs · {p} portails · {kb}</translation>
    </message>
    <message>
        <source>Arena de naves exportada</source>
        <translation>Arène de vaisseaux exportée</translation>
    </message>
    <message>
        <source>Sala de ladrillos exportada</source>
        <translation>Salle de briques exportée</translation>
    </message>
    <message>
        <source>Aventura exportada</source>
        <translation>Aventure exportée</translation>
    </message>
    <message>
        <source>Tablero exportado</source>
        <translation>Plateau exporté</translation>
    </message>
    <message>
        <source>Mundo híbrido exportado</source>
        <translation>Monde hybride exporté</translation>
    </message>
    <message>
        <source>Proyecto para Kalidora Studio exportado</source>
        <translation>Projet pour Kalidora Studio exporté</translation>
    </message>
    <message>
        <source>Ruta de plataformas exportada</source>
        <translation>Parcours de plateformes exporté</translation>
    </message>
    <message>
        <source>Mapa creado</source>
        <translation>Carte créée</translation>
    </message>
    <message>
        <source>Mapa generado · semilla {seed}</source>
        <translation>Carte générée · graine {seed}</translation>
    </message>
    <message>
        <source>Arena vertical: mueve la nave con flechas o WASD, dispara con J o X (o el botón de ataque) y esquiva. Tres oleadas y el núcleo madre abren la extracción.</source>
        <translation>Arène verticale : déplacez le vaisseau avec les flèches ou WASD, tirez avec J ou X (ou le bouton d’attaque) et esquivez. Trois vagues et le noyau mère ouvrent l’extraction.</translation>
    </message>
    <message>
        <source>Rompe los 24 ladrillos en cinco minutos. Recoge la pelota de goma tocándola y dispara con J o X: el tiro sale rebotando y hiere a cada ladrillo que toca; los tiros rectos también cuentan.</source>
        <translation>Cassez les 24 briques en cinq minutes. Ramassez la balle en caoutchouc en la touchant et tirez avec J ou X : le tir rebondit et frappe chaque brique qu’il touche ; les tirs droits comptent aussi.</translation>
    </message>
    <message>
        <source>Crea una aventura punto y clic: examina objetos con el dedo, recoge piezas y úsalas sobre la puerta o la máquina. Las reglas se juegan en Probar y en el juego publicado.</source>
        <translation>Crée une aventure pointer-cliquer : examinez les objets du doigt, ramassez des pièces et utilisez-les sur la porte ou la machine. Les règles se jouent dans Tester et dans le jeu publié.</translation>
    </message>
    <message>
        <source>Crea una ruta en orden: Avanzar abre el siguiente mirador y Volver regresa al anterior. Cada puerta conserva su umbral.</source>
        <translation>Crée un parcours dans l’ordre : Avancer ouvre le belvédère suivant et Retour revient au précédent. Chaque porte garde son seuil.</translation>
    </message>
    <message>
        <source>Crea un proyecto nuevo con un tablero de rejilla listo para jugar en Probar y en el juego publicado.</source>
        <translation>Crée un nouveau projet avec un plateau quadrillé prêt à jouer dans Tester et dans le jeu publié.</translation>
    </message>
    <message>
        <source>Crea un proyecto nuevo con casillas, enlaces y efectos ya escritos. La partida de turnos se prueba en Probar de Studio.</source>
        <translation>Crée un nouveau projet avec cases, liens et effets déjà écrits. La partie au tour par tour se teste dans Tester de Studio.</translation>
    </message>
    <message>
        <source>Crea un proyecto nuevo: un mirador de plataformas con una puerta a cada sala cenital. Cada salida devuelve al mismo umbral.</source>
        <translation>Crée un nouveau projet : un belvédère de plateformes avec une porte vers chaque salle vue de dessus. Chaque sortie ramène au même seuil.</translation>
    </message>
    <message>
        <source>Crea un proyecto nuevo y no modifica el mapa abierto. Los edificios muestran tejado por fuera; cada puerta enlaza con su interior y la salida devuelve al mismo umbral.</source>
        <translation>Crée un nouveau projet sans modifier la carte ouverte. Les bâtiments montrent leur toit de l’extérieur ; chaque porte mène à son intérieur et la sortie ramène au même seuil.</translation>
    </message>
    <message>
        <source>La carpeta neutra lleva mundo.json, una PNG por escena, el .kmap editable y el .dd2vtt (UVTT) de las escenas cenitales, y vista.html para recorrerla. Se abre en cualquier motor; Kalidora Studio es opcional.</source>
        <translation>Le dossier neutre contient mundo.json, un PNG par scène, le .kmap modifiable et le .dd2vtt (UVTT) des scènes vue de dessus, ainsi que vista.html pour le parcourir. Il s’ouvre dans n’importe quel moteur ; Kalidora Studio est facultatif.</translation>
    </message>
    <message>
        <source>Escenario</source>
        <translation>Décor</translation>
    </message>
    <message>
        <source>Oleada {n}</source>
        <translation>Vague {n}</translation>
    </message>
    <message>
        <source>Jugador y salida</source>
        <translation>Joueur et sortie</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Aplicando…</source>
        <translation>Application…</translation>
    </message>
    <message>
        <source>Aplicar regenera el trazado con la semilla, el tema y el tamaño; las puertas y sus enlaces se conservan.</source>
        <translation>Appliquer régénère le tracé avec la graine, le thème et la taille ; les portes et leurs liens sont conservés.</translation>
    </message>
    <message>
        <source>La cadena encadena los niveles en orden: cada puerta Avanzar abre el siguiente y Volver regresa al anterior. Las aventuras se cruzan tocando sus puertas. Si el último nivel es un reto (naves, Arkanoid o tablero), al ganarlo termina la partida.</source>
        <translation>La chaîne enchaîne les niveaux dans l’ordre : chaque porte Avancer ouvre le suivant et Retour revient au précédent. Les aventures se traversent en touchant leurs portes. Si le dernier niveau est un défi (vaisseaux, Arkanoid ou plateau), le gagner termine la partie.</translation>
    </message>
    <message>
        <source>Tema de los niveles</source>
        <translation>Thème des niveaux</translation>
    </message>
    <message>
        <source>Materiales y paisaje de los niveles</source>
        <translation>Matériaux et paysage des niveaux</translation>
    </message>
    <message>
        <source>Crear un mundo con varios mapas enlazados por puertas</source>
        <translation>Créer un monde de plusieurs cartes reliées par des portes</translation>
    </message>
    <message>
        <source>Un nivel con varios mapas enlazados por puertas. Elige de 2 a 6 mapas y su tipo; el mundo se guarda como paquete o carpeta.</source>
        <translation>Un niveau de plusieurs cartes reliées par des portes. Choisissez de 2 à 6 cartes et leur type ; le monde est enregistré comme paquet ou dossier.</translation>
    </message>
    <message>
        <source>Nombre del nivel</source>
        <translation>Nom du niveau</translation>
    </message>
    <message>
        <source>Carpeta neutral · JSON + PNG</source>
        <translation>Dossier neutre · JSON + PNG</translation>
    </message>
    <message>
        <source>Cerrar el mundo y volver al mapa abierto</source>
        <translation>Fermer le monde et revenir à la carte ouverte</translation>
    </message>
    <message>
        <source>Cerrar mundo</source>
        <translation>Fermer le monde</translation>
    </message>
    <message>
        <source>El mundo encadena los mapas en orden: cada puerta Avanzar abre el siguiente y Volver regresa al anterior. Al crearlo se abre la pestaña Proyecto: ajusta las salas con el editor y exporta desde ahí cuando esté listo. Las aventuras se cruzan tocando sus puertas; si el último mapa es un reto, al ganarlo termina el mundo.</source>
        <translation>Le monde enchaîne les cartes dans l’ordre : chaque porte Avancer ouvre la suivante et Retour revient à la précédente. À sa création, l’onglet Projet s’ouvre : ajustez les salles avec l’éditeur et exportez depuis là quand il est prêt. Les aventures se traversent en touchant leurs portes ; si la dernière carte est un défi, la gagner termine le monde.</translation>
    </message>
    <message>
        <source>Escenas del mundo</source>
        <translation>Scènes du monde</translation>
    </message>
    <message>
        <source>Esta escena de plataformas se exporta tal cual. Ajusta las salas cenitales; aquí puedes cambiar su trazado con otra semilla.</source>
        <translation>Cette scène de plateformes est exportée telle quelle. Ajustez les salles vue de dessus ; ici, vous pouvez changer son tracé avec une autre graine.</translation>
    </message>
    <message>
        <source>Exportar el mundo cuando termines de ajustarlo</source>
        <translation>Exporter le monde quand vous avez fini de l’ajuster</translation>
    </message>
    <message>
        <source>Guardar mundo en un archivo .kmundo</source>
        <translation>Enregistrer le monde dans un fichier .kmundo</translation>
    </message>
    <message>
        <source>Mundo creado · edita sus escenas y exporta al final</source>
        <translation>Monde créé · modifiez ses scènes et exportez à la fin</translation>
    </message>
    <message>
        <source>Paquete .kalidoraproject con las escenas tal como las dejaste.</source>
        <translation>Paquet .kalidoraproject avec les scènes telles que vous les avez laissées.</translation>
    </message>
    <message>
        <source>Preparando escenas…</source>
        <translation>Préparation des scènes…</translation>
    </message>
    <message>
        <source>Un mundo con 2 a 6 mapas enlazados por puertas. Al crearlo se abre para editarlo; exportas cuando termines.</source>
        <translation>Un monde de 2 à 6 cartes reliées par des portes. Il s’ouvre à la création pour être modifié ; vous exportez quand vous avez fini.</translation>
    </message>
    <message>
        <source>mundo.json e imágenes por escena, para cualquier motor.</source>
        <translation>mundo.json et des images par scène, pour n’importe quel moteur.</translation>
    </message>
    <message>
        <source>{n} mapas · {m} puertas</source>
        <translation>{n} cartes · {m} portes</translation>
    </message>
    <message>
        <source>TEMAS</source>
        <translation>THÈMES</translation>
    </message>
    <message>
        <source>Quitar la escena activa del proyecto (se puede deshacer)</source>
        <translation>Retirer la scène active du projet (annulable)</translation>
    </message>
    <message>
        <source>Estrenar un proyecto nuevo con una escena en blanco</source>
        <translation>Démarrer un nouveau projet avec une scène vierge</translation>
    </message>
    <message>
        <source>Exportar el proyecto cuando termines de ajustarlo</source>
        <translation>Exporter le projet quand vous avez fini de l’ajuster</translation>
    </message>
    <message>
        <source>Guardar el proyecto en un archivo .kmundo</source>
        <translation>Enregistrer le projet dans un fichier .kmundo</translation>
    </message>
    <message>
        <source>Mundo añadido al proyecto · {n} escenas nuevas</source>
        <translation>Monde ajouté au projet · {n} nouvelles scènes</translation>
    </message>
    <message>
        <source>Punta del pincel</source>
        <translation>Pointe du pinceau</translation>
    </message>
    <message>
        <source>Vista del trazo</source>
        <translation>Aperçu du trait</translation>
    </message>
    <message>
        <source>Un mundo con 2 a 6 mapas enlazados por puertas. Sus escenas se añaden al proyecto como pestañas para revisarlas y afinarlas; exportas cuando termines.</source>
        <translation>Un monde de 2 à 6 cartes reliées par des portes. Ses scènes sont ajoutées au projet sous forme d’onglets pour les revoir et les affiner ; vous exportez quand vous avez fini.</translation>
    </message>
    <message>
        <source>{name} — {w}×{h} px · clic para colocar</source>
        <translation>{name} — {w}×{h} px · cliquez pour placer</translation>
    </message>
    <message>
        <source>¿Estrenar un proyecto nuevo? Guarda antes el actual si lo quieres conservar.</source>
        <translation>Démarrer un nouveau projet ? Enregistrez d’abord l’actuel si vous voulez le conserver.</translation>
    </message>
    <message>
        <source>Escenas y capas</source>
        <translation>Scènes et calques</translation>
    </message>
    <message>
        <source>Ajedrez 8 × 8 con piezas dibujadas por código y FEN inicial. El paquete deja tablero, piezas y FEN en content; la partida se juega con un motor WASM (Studio aún no trae uno).</source>
        <translation>Échecs 8 × 8 avec des pièces dessinées par le code et une FEN initiale. Le paquet place plateau, pièces et FEN dans content ; la partie se joue avec un moteur WASM (Studio n’en fournit pas encore).</translation>
    </message>
    <message>
        <source>Tablero 8 × 8 · 32 piezas · FEN inicial · {kb}</source>
        <translation>Échiquier 8 × 8 · 32 pièces · FEN initiale · {kb}</translation>
    </message>
    <message>
        <source>Modalidad</source>
        <translation>Modalité</translation>
    </message>
    <message>
        <source>Regenerar casillas</source>
        <translation>Régénérer les cases</translation>
    </message>
    <message>
        <source>Peón blanco</source>
        <translation>Pion blanc</translation>
    </message>
    <message>
        <source>Peón negro</source>
        <translation>Pion noir</translation>
    </message>
    <message>
        <source>Caballo blanco</source>
        <translation>Cavalier blanc</translation>
    </message>
    <message>
        <source>Caballo negro</source>
        <translation>Cavalier noir</translation>
    </message>
    <message>
        <source>Alfil blanco</source>
        <translation>Fou blanc</translation>
    </message>
    <message>
        <source>Alfil negro</source>
        <translation>Fou noir</translation>
    </message>
    <message>
        <source>Torre blanca</source>
        <translation>Tour blanche</translation>
    </message>
    <message>
        <source>Torre negra</source>
        <translation>Tour noire</translation>
    </message>
    <message>
        <source>Dama blanca</source>
        <translation>Dame blanche</translation>
    </message>
    <message>
        <source>Dama negra</source>
        <translation>Dame noire</translation>
    </message>
    <message>
        <source>Rey blanco</source>
        <translation>Roi blanc</translation>
    </message>
    <message>
        <source>Rey negro</source>
        <translation>Roi noir</translation>
    </message>
    <message>
        <source>Genera prompts de arte para IAs externas, guarda el esquema y puebla escenas con el arte devuelto. La estructura es nuestra; el arte puede ser imperfecto.</source>
        <translation>Générez des prompts d’art pour des IA externes, enregistrez le schéma et peuplez des scènes avec l’art obtenu. La structure est la nôtre ; l’art peut être imparfait.</translation>
    </message>
    <message>
        <source>Pestañas del contrato de arte</source>
        <translation>Onglets du contrat d’art</translation>
    </message>
    <message>
        <source>Perfil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Esquema</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Tamaño y aspecto</source>
        <translation>Taille et format</translation>
    </message>
    <message>
        <source>Aspecto {aspect} · {w} × {h} px</source>
        <translation>Format {aspect} · {w} × {h} px</translation>
    </message>
    <message>
        <source>Inicio de la banda de suelo</source>
        <translation>Début de la bande de sol</translation>
    </message>
    <message>
        <source>Fin de la banda de suelo</source>
        <translation>Fin de la bande de sol</translation>
    </message>
    <message>
        <source>Sin zonas reservadas: el arte puede llenar todo el lienzo.</source>
        <translation>Aucune zone réservée : l’art peut remplir toute la toile.</translation>
    </message>
    <message>
        <source>Motivo de la zona reservada</source>
        <translation>Motif de la zone réservée</translation>
    </message>
    <message>
        <source>Quitar zona</source>
        <translation>Retirer la zone</translation>
    </message>
    <message>
        <source>Añadir zona</source>
        <translation>Ajouter une zone</translation>
    </message>
    <message>
        <source>Sin texto ni letras</source>
        <translation>Ni texte ni lettres</translation>
    </message>
    <message>
        <source>Sin personajes</source>
        <translation>Sans personnages</translation>
    </message>
    <message>
        <source>Sin marcas de agua ni firmas</source>
        <translation>Ni filigranes ni signatures</translation>
    </message>
    <message>
        <source>Nombre del esquema</source>
        <translation>Nom du schéma</translation>
    </message>
    <message>
        <source>Clave visible</source>
        <translation>Clé visible</translation>
    </message>
    <message>
        <source>Nueva clave</source>
        <translation>Nouvelle clé</translation>
    </message>
    <message>
        <source>{n} slots en total</source>
        <translation>{n} emplacements au total</translation>
    </message>
    <message>
        <source>Guardar esquema</source>
        <translation>Enregistrer le schéma</translation>
    </message>
    <message>
        <source>Exportar .json</source>
        <translation>Exporter en .json</translation>
    </message>
    <message>
        <source>Importar .json</source>
        <translation>Importer un .json</translation>
    </message>
    <message>
        <source>Esquemas guardados ({n})</source>
        <translation>Schémas enregistrés ({n})</translation>
    </message>
    <message>
        <source>Aún no hay esquemas guardados. Guarda el actual para conservar su clave.</source>
        <translation>Aucun schéma enregistré pour l’instant. Enregistrez l’actuel pour conserver sa clé.</translation>
    </message>
    <message>
        <source>Borrar esquema</source>
        <translation>Supprimer le schéma</translation>
    </message>
    <message>
        <source>Los prompts llegan en la siguiente fase del contrato.</source>
        <translation>Les prompts arrivent à la prochaine phase du contrat.</translation>
    </message>
    <message>
        <source>Copiar esquema JSON</source>
        <translation>Copier le schéma JSON</translation>
    </message>
    <message>
        <source>Esquema copiado</source>
        <translation>Schéma copié</translation>
    </message>
    <message>
        <source>Clave {key} · {family}</source>
        <translation>Clé {key} · {family}</translation>
    </message>
    <message>
        <source>Esquema {key} guardado</source>
        <translation>Schéma {key} enregistré</translation>
    </message>
    <message>
        <source>Esquema {key} cargado</source>
        <translation>Schéma {key} chargé</translation>
    </message>
    <message>
        <source>Esquema exportado como {file}</source>
        <translation>Schéma exporté sous {file}</translation>
    </message>
    <message>
        <source>Esquema importado: {key}</source>
        <translation>Schéma importé : {key}</translation>
    </message>
    <message>
        <source>El archivo no contiene un esquema de arte válido</source>
        <translation>Le fichier ne contient pas de schéma d’art valide</translation>
    </message>
    <message>
        <source>Prompt vídeo</source>
        <translation>Prompt vidéo</translation>
    </message>
    <message>
        <source>Prompt de vídeo copiado</source>
        <translation>Prompt vidéo copié</translation>
    </message>
    <message>
        <source>Resumen de slots</source>
        <translation>Résumé des emplacements</translation>
    </message>
    <message>
        <source>PNG guía</source>
        <translation>PNG guide</translation>
    </message>
    <message>
        <source>PNG guía descargado con la clave {key} embebida</source>
        <translation>PNG guide téléchargé avec la clé {key} intégrée</translation>
    </message>
    <message>
        <source>No se pudo generar el PNG guía</source>
        <translation>Impossible de générer le PNG guide</translation>
    </message>
    <message>
        <source>IMPORTAR ARTE…</source>
        <translation>IMPORTER L’ART…</translation>
    </message>
    <message>
        <source>Selecciona un PNG con el arte devuelto por la IA</source>
        <translation>Sélectionnez un PNG avec l’art renvoyé par l’IA</translation>
    </message>
    <message>
        <source>Selecciona la clave del esquema para reconocer el arte</source>
        <translation>Sélectionnez la clé du schéma pour reconnaître l’art</translation>
    </message>
    <message>
        <source>¿Qué esquema describe este arte?</source>
        <translation>Quel schéma décrit cet art ?</translation>
    </message>
    <message>
        <source>El PNG no trae metadatos ni sidecar reconocible. Escribe la clave del esquema (se propone la del esquema actual).</source>
        <translation>Le PNG n’a ni métadonnées ni fichier compagnon reconnaissable. Saisissez la clé du schéma (celle du schéma actuel est proposée).</translation>
    </message>
    <message>
        <source>Reconocer</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>No hay ningún esquema guardado con la clave {key}</source>
        <translation>Aucun schéma enregistré avec la clé {key}</translation>
    </message>
    <message>
        <source>No se pudo reconocer el arte</source>
        <translation>Impossible de reconnaître l’art</translation>
    </message>
    <message>
        <source>Arte reconocido</source>
        <translation>Art reconnu</translation>
    </message>
    <message>
        <source>Arte reconocido por los metadatos del PNG</source>
        <translation>Art reconnu grâce aux métadonnées du PNG</translation>
    </message>
    <message>
        <source>Arte reconocido por el sidecar .json</source>
        <translation>Art reconnu grâce au fichier compagnon .json</translation>
    </message>
    <message>
        <source>Arte asociado a la clave {key}</source>
        <translation>Art associé à la clé {key}</translation>
    </message>
    <message>
        <source>Clave leída de los metadatos iTXt del PNG.</source>
        <translation>Clé lue dans les métadonnées iTXt du PNG.</translation>
    </message>
    <message>
        <source>Clave y esquema leídos del sidecar .json.</source>
        <translation>Clé et schéma lus dans le fichier compagnon .json.</translation>
    </message>
    <message>
        <source>Clave indicada manualmente.</source>
        <translation>Clé saisie manuellement.</translation>
    </message>
    <message>
        <source>Se poblará:</source>
        <translation>Sera peuplé :</translation>
    </message>
    <message>
        <source>Poblar escena</source>
        <translation>Peupler la scène</translation>
    </message>
    <message>
        <source>Descartar arte</source>
        <translation>Abandonner l’art</translation>
    </message>
    <message>
        <source>Poblar escena llega con la fase final del contrato</source>
        <translation>Le peuplement des scènes arrive avec la phase finale du contrat</translation>
    </message>
    <message>
        <source>Escena «{name}» añadida al mundo · {n} slots poblados</source>
        <translation>Scène « {name} » ajoutée au monde · {n} emplacements peuplés</translation>
    </message>
    <message>
        <source>Pasos del arte con IA</source>
        <translation>Étapes de l’art par IA</translation>
    </message>
    <message>
        <source>Plataforma de generación</source>
        <translation>Plateforme de génération</translation>
    </message>
    <message>
        <source>Lienzo</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Pestañas de la cinta</source>
        <translation>Onglets du ruban</translation>
    </message>
    <message>
        <source>Idioma / Language / Langue</source>
        <translation>Idioma / Language / Langue</translation>
    </message>
    <message>
        <source>Insertar imagen…</source>
        <translation>Insérer une image…</translation>
    </message>
    <message>
        <source>Crea una escena editable con una imagen PNG o JPG de fondo; la imagen no se recorta</source>
        <translation>Crée une scène modifiable avec une image PNG ou JPG en fond ; l’image n’est pas recadrée</translation>
    </message>
    <message>
        <source>Ctrl o Shift + clic</source>
        <translation>Ctrl ou Maj + clic</translation>
    </message>
    <message>
        <source>Organizar</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <source>Alinear, formación y relleno</source>
        <translation>Aligner, formation et remplissage</translation>
    </message>
    <message>
        <source>Duplicar selección</source>
        <translation>Dupliquer la sélection</translation>
    </message>
    <message>
        <source>Eliminar selección</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Deseleccionar</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Escala del objeto</source>
        <translation>Échelle de l’objet</translation>
    </message>
    <message>
        <source>Girar 15° a la izquierda</source>
        <translation>Pivoter de 15° à gauche</translation>
    </message>
    <message>
        <source>Girar 15° a la derecha</source>
        <translation>Pivoter de 15° à droite</translation>
    </message>
    <message>
        <source>Voltear horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Tinte del objeto</source>
        <translation>Teinte de l’objet</translation>
    </message>
    <message>
        <source>Duplicar · Ctrl + arrastrar clona</source>
        <translation>Dupliquer · Ctrl + glisser clone</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ángulo en grados · perilla o R/L (45° por pulsación)</source>
        <translation>Angle en degrés · bouton rotatif ou R/L (45° par appui)</translation>
    </message>
    <message>
        <source>Escribe el ángulo en grados</source>
        <translation>Saisissez l’angle en degrés</translation>
    </message>
    <message>
        <source>{n} seleccionado</source>
        <translation>{n} sélectionné</translation>
    </message>
    <message>
        <source>{n} seleccionados</source>
        <translation>{n} sélectionnés</translation>
    </message>
    <message>
        <source>Alinear</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Arriba</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Distribuir</source>
        <translation>Répartir</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Formación</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Crear formación</source>
        <translation>Créer la formation</translation>
    </message>
    <message>
        <source>Relleno automático</source>
        <translation>Remplissage automatique</translation>
    </message>
    <message>
        <source>Dispersa copias de la pieza activa sin invadir muros ni otras piezas.</source>
        <translation>Disperse des copies de la pièce active sans empiéter sur les murs ni les autres pièces.</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Dispersar items</source>
        <translation>Disperser les éléments</translation>
    </message>
    <message>
        <source>arrastra para mover</source>
        <translation>glisser pour déplacer</translation>
    </message>
    <message>
        <source>Ocultar este tejado</source>
        <translation>Masquer ce toit</translation>
    </message>
    <message>
        <source>Mostrar este tejado</source>
        <translation>Afficher ce toit</translation>
    </message>
    <message>
        <source>Eliminar (Supr)</source>
        <translation>Supprimer (Suppr)</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Configurar escena</source>
        <translation>Réglages de la scène</translation>
    </message>
    <message>
        <source>Configurar tablero</source>
        <translation>Réglages du plateau</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mundo abierto</source>
        <translation>Monde ouvert</translation>
    </message>
    <message>
        <source>Exteriores caminables, un interior por edificio y portales.</source>
        <translation>Extérieurs praticables, un intérieur par bâtiment et des portails.</translation>
    </message>
    <message>
        <source>Genera el mundo y lo abre en el proyecto: exteriores e interiores quedan como pestañas que puedes editar. Nada se exporta todavía.</source>
        <translation>Génère le monde et l’ouvre dans le projet : extérieurs et intérieurs deviennent des onglets modifiables. Rien n’est encore exporté.</translation>
    </message>
    <message>
        <source>Híbrido plataformas → cenital</source>
        <translation>Hybride plateformes → vue de dessus</translation>
    </message>
    <message>
        <source>Un mirador lateral con puertas que abren salas cenitales.</source>
        <translation>Un belvédère vu de côté avec des portes qui ouvrent des salles vue de dessus.</translation>
    </message>
    <message>
        <source>Un mirador de plataformas con una puerta a cada sala cenital. Cada salida devuelve al mismo umbral.</source>
        <translation>Un belvédère de plateformes avec une porte vers chaque salle vue de dessus. Chaque sortie ramène au même seuil.</translation>
    </message>
    <message>
        <source>Miradores laterales encadenados con saltos, escaleras y puertas.</source>
        <translation>Des belvédères vus de côté enchaînés par des sauts, des échelles et des portes.</translation>
    </message>
    <message>
        <source>Una ruta en orden: Avanzar abre el siguiente mirador y Volver regresa al anterior.</source>
        <translation>Un parcours dans l’ordre : Avancer ouvre le belvédère suivant et Retour revient au précédent.</translation>
    </message>
    <message>
        <source>Salas punto y clic: examina objetos, recoge llaves y úsalas en puertas y máquinas.</source>
        <translation>Salles pointer-cliquer : examinez les objets, ramassez des clés et utilisez-les sur les portes et les machines.</translation>
    </message>
    <message>
        <source>Aventura punto y clic: examina objetos con el dedo, recoge piezas y úsalas sobre la puerta o la máquina.</source>
        <translation>Aventure pointer-cliquer : examinez les objets du doigt, ramassez des pièces et utilisez-les sur la porte ou la machine.</translation>
    </message>
    <message>
        <source>Arena de disparos con tres oleadas y un núcleo madre de jefe.</source>
        <translation>Arène de tir avec trois vagues et un noyau mère en guise de boss.</translation>
    </message>
    <message>
        <source>Arena vertical: mueve la nave con flechas o WASD, dispara con J o X y esquiva. Tres oleadas y el núcleo madre.</source>
        <translation>Arène verticale : déplacez le vaisseau avec les flèches ou WASD, tirez avec J ou X et esquivez. Trois vagues et le noyau mère.</translation>
    </message>
    <message>
        <source>Sala de ladrillos: recoge la pelota de goma y rompe los 24 en cinco minutos.</source>
        <translation>Salle de briques : ramassez la balle en caoutchouc et cassez les 24 en cinq minutes.</translation>
    </message>
    <message>
        <source>Rompe los 24 ladrillos en cinco minutos. Recoge la pelota de goma tocándola y dispara con J o X.</source>
        <translation>Cassez les 24 briques en cinq minutes. Ramassez la balle en caoutchouc en la touchant et tirez avec J ou X.</translation>
    </message>
    <message>
        <source>Oca, serpientes y escaleras, circuito, caída arcade o ajedrez.</source>
        <translation>Jeu de l’oie, serpents et échelles, circuit, chute arcade ou échecs.</translation>
    </message>
    <message>
        <source>Tablero con casillas, enlaces y efectos ya escritos. La partida de turnos se prueba en Probar de Studio.</source>
        <translation>Plateau avec cases, liens et effets déjà écrits. La partie au tour par tour se teste dans Tester de Studio.</translation>
    </message>
    <message>
        <source>Mundo mixto</source>
        <translation>Monde mixte</translation>
    </message>
    <message>
        <source>Una ruta de 2 a 6 mapas distintos enlazados por puertas, con reto final.</source>
        <translation>Un parcours de 2 à 6 cartes différentes reliées par des portes, avec un défi final.</translation>
    </message>
    <message>
        <source>Cada puerta Avanzar abre el siguiente mapa y Volver regresa al anterior; el reto final cierra el mundo.</source>
        <translation>Chaque porte Avancer ouvre la carte suivante et Retour revient à la précédente ; le défi final clôt le monde.</translation>
    </message>
    <message>
        <source>Pueblo</source>
        <translation>Bourg</translation>
    </message>
    <message>
        <source>Un exterior caminable y una escena interior por edificio.</source>
        <translation>Un extérieur praticable et une scène intérieure par bâtiment.</translation>
    </message>
    <message>
        <source>Campaña</source>
        <translation>Campagne</translation>
    </message>
    <message>
        <source>Varias zonas exteriores enlazadas por caminos, con interiores.</source>
        <translation>Plusieurs zones extérieures reliées par des chemins, avec des intérieurs.</translation>
    </message>
    <message>
        <source>Villa grande</source>
        <translation>Grande ville</translation>
    </message>
    <message>
        <source>Ruta corta</source>
        <translation>Parcours court</translation>
    </message>
    <message>
        <source>Comarca</source>
        <translation>Contrée</translation>
    </message>
    <message>
        <source>Mini mundo</source>
        <translation>Mini-monde</translation>
    </message>
    <message>
        <source>Villa</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Elige el tipo de mundo y créalo: sus escenas se abren aquí para editarlas. Exportar es otro paso, en la pestaña Exportar.</source>
        <translation>Choisissez le type de monde et créez-le : ses scènes s’ouvrent ici pour être modifiées. L’exportation est une autre étape, dans l’onglet Exporter.</translation>
    </message>
    <message>
        <source>Cada tarjeta genera un mundo con su topología. Abajo ajustas cuántos mapas tendrá.</source>
        <translation>Chaque carte génère un monde avec sa topologie. En dessous, vous réglez combien de cartes il aura.</translation>
    </message>
    <message>
        <source>Mi pueblo</source>
        <translation>Mon bourg</translation>
    </message>
    <message>
        <source>Mi ruta</source>
        <translation>Mon parcours</translation>
    </message>
    <message>
        <source>La fuga del taller</source>
        <translation>L’évasion de l’atelier</translation>
    </message>
    <message>
        <source>Sector K-7</source>
        <translation>Secteur K-7</translation>
    </message>
    <message>
        <source>Sala de ladrillos</source>
        <translation>Salle de briques</translation>
    </message>
    <message>
        <source>Mi tablero</source>
        <translation>Mon plateau</translation>
    </message>
    <message>
        <source>Mi mundo</source>
        <translation>Mon monde</translation>
    </message>
    <message>
        <source>Mi campaña</source>
        <translation>Ma campagne</translation>
    </message>
    <message>
        <source>Mi partida de ajedrez</source>
        <translation>Ma partie d’échecs</translation>
    </message>
    <message>
        <source>Nombre del mundo</source>
        <translation>Nom du monde</translation>
    </message>
    <message>
        <source>Así aparecerá en el proyecto y en Studio</source>
        <translation>C’est ainsi qu’il apparaîtra dans le projet et dans Studio</translation>
    </message>
    <message>
        <source>Ambiente</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Luz horneada en los mapas</source>
        <translation>Lumière précalculée dans les cartes</translation>
    </message>
    <message>
        <source>Tema del tablero</source>
        <translation>Thème du plateau</translation>
    </message>
    <message>
        <source>Mesa y marcos del tablero</source>
        <translation>Table et cadres du plateau</translation>
    </message>
    <message>
        <source>Tema de las salas</source>
        <translation>Thème des salles</translation>
    </message>
    <message>
        <source>Paredes y mobiliario de las salas</source>
        <translation>Murs et mobilier des salles</translation>
    </message>
    <message>
        <source>Tema del mirador</source>
        <translation>Thème du belvédère</translation>
    </message>
    <message>
        <source>Paisaje lateral de la escena plataforma</source>
        <translation>Paysage vu de côté de la scène de plateformes</translation>
    </message>
    <message>
        <source>Madera</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Mármol</source>
        <translation>Marbre</translation>
    </message>
    <message>
        <source>Neón</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Madera, mármol o neón: solo cambia el render del tablero</source>
        <translation>Bois, marbre ou néon : ne change que le rendu du plateau</translation>
    </message>
    <message>
        <source>Semilla</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Otra semilla aleatoria</source>
        <translation>Autre graine aléatoire</translation>
    </message>
    <message>
        <source>Mapas del nivel</source>
        <translation>Cartes du niveau</translation>
    </message>
    <message>
        <source>Cada puerta Avanzar abre el siguiente mapa; Volver regresa al anterior.</source>
        <translation>Chaque porte Avancer ouvre la carte suivante ; Retour revient à la précédente.</translation>
    </message>
    <message>
        <source>{n} edificios</source>
        <translation>{n} bâtiments</translation>
    </message>
    <message>
        <source>{n} interiores</source>
        <translation>{n} intérieurs</translation>
    </message>
    <message>
        <source> · {z} zonas</source>
        <translation> · {z} zones</translation>
    </message>
    <message>
        <source>Zonas</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Miradores (mapas)</source>
        <translation>Belvédères (cartes)</translation>
    </message>
    <message>
        <source>Salas (mapas)</source>
        <translation>Salles (cartes)</translation>
    </message>
    <message>
        <source>Fichas</source>
        <translation>Pions</translation>
    </message>
    <message>
        <source>Densidad de decoración</source>
        <translation>Densité de décoration</translation>
    </message>
    <message>
        <source>Interiores (mapas)</source>
        <translation>Intérieurs (cartes)</translation>
    </message>
    <message>
        <source>Edificios por zona (mapas)</source>
        <translation>Bâtiments par zone (cartes)</translation>
    </message>
    <message>
        <source>Edificios (mapas)</source>
        <translation>Bâtiments (cartes)</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Quitar mapa</source>
        <translation>Retirer la carte</translation>
    </message>
    <message>
        <source>Añadir mapa</source>
        <translation>Ajouter une carte</translation>
    </message>
    <message>
        <source>Total: {n} mapas · hasta 6 · el reto final cierra el mundo</source>
        <translation>Total : {n} cartes · jusqu’à 6 · le défi final clôt le monde</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>reto final</source>
        <translation>défi final</translation>
    </message>
    <message>
        <source>mapas</source>
        <translation>cartes</translation>
    </message>
    <message>
        <source>tipo</source>
        <translation>type</translation>
    </message>
    <message>
        <source>escaques</source>
        <translation>cases</translation>
    </message>
    <message>
        <source>casillas</source>
        <translation>cases</translation>
    </message>
    <message>
        <source>ladrillos</source>
        <translation>briques</translation>
    </message>
    <message>
        <source>oleadas</source>
        <translation>vagues</translation>
    </message>
    <message>
        <source>edificios</source>
        <translation>bâtiments</translation>
    </message>
    <message>
        <source>Aquí</source>
        <translation>Ici</translation>
    </message>
    <message>
        <source>se edita; Exportar al terminar</source>
        <translation>se modifie ici ; Exporter à la fin</translation>
    </message>
    <message>
        <source>Mapas en este mundo: {n}</source>
        <translation>Cartes dans ce monde : {n}</translation>
    </message>
    <message>
        <source>Crear y abrir</source>
        <translation>Créer et ouvrir</translation>
    </message>
    <message>
        <source>Generando…</source>
        <translation>Génération…</translation>
    </message>
    <message>
        <source>Mundo creado · {n} escenas en el proyecto · se exporta desde Exportar</source>
        <translation>Monde créé · {n} scènes dans le projet · s’exporte depuis Exporter</translation>
    </message>
    <message>
        <source>No se pudo crear el mundo: {msg}</source>
        <translation>Création du monde impossible : {msg}</translation>
    </message>
    <message>
        <source>Elige el tipo de escena; se añade como pestaña al proyecto y queda en el autoguardado.</source>
        <translation>Choisissez le type de scène ; elle est ajoutée au projet sous forme d’onglet et conservée dans la sauvegarde automatique.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Estándar · 64 px</source>
        <translation>Standard · 64 px</translation>
    </message>
    <message>
        <source>Fino · 48 px</source>
        <translation>Fin · 48 px</translation>
    </message>
    <message>
        <source>Amplio · 96 px</source>
        <translation>Large · 96 px</translation>
    </message>
    <message>
        <source>Paleta</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Rango {minW}–{maxW} × {minH}–{maxH} px</source>
        <translation>Plage {minW}–{maxW} × {minH}–{maxH} px</translation>
    </message>
    <message>
        <source>Se añade como pestaña al proyecto; su puerta «Volver» enlaza con la escena inicial.</source>
        <translation>Elle est ajoutée au projet sous forme d’onglet ; sa porte « Retour » mène à la scène de départ.</translation>
    </message>
    <message>
        <source>El ajedrez usa un lienzo fijo de 1280 × 1024 y se añade como pestaña al proyecto.</source>
        <translation>Les échecs utilisent un canevas fixe de 1280 × 1024 et sont ajoutés au projet sous forme d’onglet.</translation>
    </message>
    <message>
        <source>Se añade como pestaña al proyecto y pasa al autoguardado.</source>
        <translation>Elle est ajoutée au projet sous forme d’onglet et passe dans la sauvegarde automatique.</translation>
    </message>
    <message>
        <source>Crear escena</source>
        <translation>Créer la scène</translation>
    </message>
    <message>
        <source>Creando…</source>
        <translation>Création…</translation>
    </message>
    <message>
        <source>No hay editor disponible.</source>
        <translation>Aucun éditeur disponible.</translation>
    </message>
    <message>
        <source>No se pudo añadir la escena al proyecto.</source>
        <translation>Impossible d’ajouter la scène au projet.</translation>
    </message>
    <message>
        <source>«{name}» añadida al proyecto</source>
        <translation>« {name} » ajoutée au projet</translation>
    </message>
    <message>
        <source>No se pudo crear la escena: {msg}</source>
        <translation>Création de la scène impossible : {msg}</translation>
    </message>
    <message>
        <source>Un proyecto nuevo empieza con una escena en blanco de 1600 × 1100 lista para pintar, colocar objetos o generar.</source>
        <translation>Un nouveau projet commence par une scène vierge de 1600 × 1100 prête à peindre, à recevoir des objets ou à générer.</translation>
    </message>
    <message>
        <source>El proyecto actual tiene cambios sin guardar. Usa «Guardar proyecto» antes si lo quieres conservar.</source>
        <translation>Le projet actuel a des modifications non enregistrées. Utilisez « Enregistrer le projet » avant si vous voulez le conserver.</translation>
    </message>
    <message>
        <source>Crear proyecto</source>
        <translation>Créer le projet</translation>
    </message>
    <message>
        <source>Guardar proyecto</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Platformers</source>
        <translation>Jeux de plateformes</translation>
    </message>
    <message>
        <source>Cenital exterior</source>
        <translation>Vue de dessus extérieure</translation>
    </message>
    <message>
        <source>Cenital interior</source>
        <translation>Vue de dessus intérieure</translation>
    </message>
    <message>
        <source>Arena · Tableros · Arkanoid</source>
        <translation>Arène · Plateaux · Arkanoid</translation>
    </message>
    <message>
        <source>Saltos medidos, torres, pasillos de monedas, trampas encadenadas y embudos — con bocas de entrada y salida.</source>
        <translation>Sauts calibrés, tours, couloirs de pièces, pièges enchaînés et entonnoirs — avec ouvertures d’entrée et de sortie.</translation>
    </message>
    <message>
        <source>Patios, plazas con fuente, puentes, jardines, murallas y caminos con orilla, listos para encajar por sus bocas.</source>
        <translation>Cours, places avec fontaine, ponts, jardins, remparts et chemins bordés, prêts à s’emboîter par leurs ouvertures.</translation>
    </message>
    <message>
        <source>Habitaciones COMPLETAS por rol: dormitorio, cocina, tienda, aula y almacén, amuebladas y con puerta.</source>
        <translation>Pièces COMPLÈTES par rôle : chambre, cuisine, boutique, salle de classe et réserve, meublées et avec porte.</translation>
    </message>
    <message>
        <source>Patios de combate, anillos de tablero y muros de ladrillos ya armados para combinar.</source>
        <translation>Cours de combat, anneaux de plateau et murs de briques déjà assemblés à combiner.</translation>
    </message>
    <message>
        <source>Escenas del proyecto</source>
        <translation>Scènes du projet</translation>
    </message>
    <message>
        <source>Editar esta escena en el lienzo</source>
        <translation>Modifier cette scène sur le canevas</translation>
    </message>
    <message>
        <source>Solo lectura: se exporta tal cual</source>
        <translation>Lecture seule : exportée telle quelle</translation>
    </message>
    <message>
        <source>Más acciones</source>
        <translation>Plus d’actions</translation>
    </message>
    <message>
        <source>Duplicar escena</source>
        <translation>Dupliquer la scène</translation>
    </message>
    <message>
        <source>Copiar la escena con todo su contenido</source>
        <translation>Copier la scène avec tout son contenu</translation>
    </message>
    <message>
        <source>Eliminar escena</source>
        <translation>Supprimer la scène</translation>
    </message>
    <message>
        <source>{n} escenas · {m} puertas</source>
        <translation>{n} scènes · {m} portes</translation>
    </message>
    <message>
        <source>{n} de plataformas</source>
        <translation>{n} de plateformes</translation>
    </message>
    <message>
        <source>Exportando mundo…</source>
        <translation>Exportation du monde…</translation>
    </message>
    <message>
        <source>Cerrar escena</source>
        <translation>Fermer la scène</translation>
    </message>
    <message>
        <source>Cerrar las demás</source>
        <translation>Fermer les autres</translation>
    </message>
    <message>
        <source>Escenas abiertas</source>
        <translation>Scènes ouvertes</translation>
    </message>
    <message>
        <source>Preparando vista previa…</source>
        <translation>Préparation de l’aperçu…</translation>
    </message>
    <message>
        <source>Reto de naves: oleadas y núcleo madre viajan al paquete de Studio con su arena.</source>
        <translation>Défi de vaisseaux : vagues et noyau mère partent dans le paquet Studio avec leur arène.</translation>
    </message>
    <message>
        <source>Reto de ladrillos: pala, bola y muro viajan al paquete de Studio con su arena.</source>
        <translation>Défi de briques : raquette, balle et mur partent dans le paquet Studio avec leur arène.</translation>
    </message>
    <message>
        <source>Esta escena se exporta tal cual. Su tablero y reglas se generan solos; las salas cenitales sí se editan.</source>
        <translation>Cette scène est exportée telle quelle. Son plateau et ses règles se génèrent seuls ; les salles vue de dessus, elles, se modifient.</translation>
    </message>
    <message>
        <source>El proyecto no tiene escenas</source>
        <translation>Le projet n’a pas de scènes</translation>
    </message>
    <message>
        <source>Crea una escena nueva o un mundo entero para volver a empezar.</source>
        <translation>Créez une nouvelle scène ou un monde entier pour recommencer.</translation>
    </message>
    <message>
        <source>árbol</source>
        <translation>arbre</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>ES</translation>
    </message>
    <message>
        <source>EN</source>
        <translation>EN</translation>
    </message>
    <message>
        <source>FR</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>-15°</source>
        <translation>-15°</translation>
    </message>
    <message>
        <source>+15°</source>
        <translation>+15°</translation>
    </message>
    <message>
        <source>-45°</source>
        <translation>-45°</translation>
    </message>
    <message>
        <source>+45°</source>
        <translation>+45°</translation>
    </message>
    <message>
        <source>KALIDORA</source>
        <translation>KALIDORA</translation>
    </message>
    <message>
        <source>MAPS</source>
        <translation>MAPS</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>8 × 8</source>
        <translation>8 × 8</translation>
    </message>
    <message>
        <source>10 × 18</source>
        <translation>10 × 18</translation>
    </message>
    <message>
        <source>No se pudo autoguardar: {msg}</source>
        <translation>Enregistrement automatique impossible : {msg}</translation>
    </message>
    <message>
        <source>El autoguardado ilegible se apartó en {path}</source>
        <translation>L’enregistrement automatique illisible a été mis de côté dans {path}</translation>
    </message>
    <message>
        <source>Mapas editables</source>
        <translation>Cartes modifiables</translation>
    </message>
    <message>
        <source>Subterráneo</source>
        <translation>Souterrain</translation>
    </message>
    <message>
        <source>Escenas jugables</source>
        <translation>Scènes jouables</translation>
    </message>
    <message>
        <source>Retos</source>
        <translation>Défis</translation>
    </message>
    <message>
        <source>Cenital con césped, rejilla, muros y tejados</source>
        <translation>Vue de dessus avec herbe, grille, murs et toits</translation>
    </message>
    <message>
        <source>Sala</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Interior editable generado, listo para amueblar</source>
        <translation>Intérieur modifiable généré, prêt à meubler</translation>
    </message>
    <message>
        <source>Mapa isométrico</source>
        <translation>Carte isométrique</translation>
    </message>
    <message>
        <source>Isométrico</source>
        <translation>Isométrique</translation>
    </message>
    <message>
        <source>Mapa editable con el pack isométrico</source>
        <translation>Carte modifiable avec le pack isométrique</translation>
    </message>
    <message>
        <source>Salas de piedra, pasillos, puertas y antorchas</source>
        <translation>Salles de pierre, couloirs, portes et torches</translation>
    </message>
    <message>
        <source>Galerías orgánicas con charcos, setas y escombros</source>
        <translation>Galeries organiques avec flaques, champignons et éboulis</translation>
    </message>
    <message>
        <source>Mirador</source>
        <translation>Belvédère</translation>
    </message>
    <message>
        <source>Plataformas (mirador)</source>
        <translation>Plateformes (belvédère)</translation>
    </message>
    <message>
        <source>Plataformas con una puerta Volver al inicio</source>
        <translation>Plateformes avec une porte Retour vers le début</translation>
    </message>
    <message>
        <source>Sala de aventura</source>
        <translation>Salle d’aventure</translation>
    </message>
    <message>
        <source>Sala con ventana y retrato para examinar</source>
        <translation>Salle avec une fenêtre et un portrait à examiner</translation>
    </message>
    <message>
        <source>Arena de naves</source>
        <translation>Arène de vaisseaux</translation>
    </message>
    <message>
        <source>Reto espacial con oleadas y jefe</source>
        <translation>Défi spatial avec vagues et boss</translation>
    </message>
    <message>
        <source>Reto de ladrillos con pala y bola</source>
        <translation>Défi de briques avec raquette et balle</translation>
    </message>
    <message>
        <source>Tablero de la oca</source>
        <translation>Plateau du jeu de l’oie</translation>
    </message>
    <message>
        <source>Tablero con dado, fichas y casillas</source>
        <translation>Plateau avec dé, pions et cases</translation>
    </message>
    <message>
        <source>Tablero de ajedrez</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Tablero 8 × 8 con piezas y FEN inicial</source>
        <translation>Plateau 8 × 8 avec pièces et FEN initiale</translation>
    </message>
    <message>
        <source>Oleadas, jefe y salida sellada</source>
        <translation>Vagues, boss et sortie scellée</translation>
    </message>
    <message>
        <source>Este tipo de escena todavía no se puede crear</source>
        <translation>Ce type de scène ne peut pas encore être créé</translation>
    </message>
    <message>
        <source>No se pudo generar el mapa: {msg}</source>
        <translation>Impossible de générer la carte : {msg}</translation>
    </message>
    <message>
        <source>Compacto</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Estándar</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Grande</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Cuadrado</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Un mapa completo y editable a partir de una semilla. El mismo seed y ajustes repiten el resultado.</source>
        <translation>Une carte complète et modifiable à partir d’une graine. La même graine et les mêmes réglages donnent le même résultat.</translation>
    </message>
    <message>
        <source>Cambia oscuridad y luces</source>
        <translation>Change l’obscurité et les lumières</translation>
    </message>
    <message>
        <source>Escribe una semilla</source>
        <translation>Saisissez une graine</translation>
    </message>
    <message>
        <source>Los tejados salen ocultos para editar interiores; el ojo de la capa Tejados los pone. Todo se aplica como un solo deshacer.</source>
        <translation>Les toits sont masqués pour modifier les intérieurs ; l’œil du calque Toits les affiche. Tout s’applique en une seule annulation.</translation>
    </message>
    <message>
        <source>Exportando mapa… {step}</source>
        <translation>Export de la carte… {step}</translation>
    </message>
    <message>
        <source>Exportando mapa… {step} · imagen {n} de {total}</source>
        <translation>Export de la carte… {step} · image {n} sur {total}</translation>
    </message>
    <message>
        <source>dibujo</source>
        <translation>dessin</translation>
    </message>
    <message>
        <source>lectura</source>
        <translation>relecture</translation>
    </message>
    <message>
        <source>luces</source>
        <translation>lumières</translation>
    </message>
    <message>
        <source>codificación</source>
        <translation>encodage</translation>
    </message>
    <message>
        <source>escritura</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>Cornisas alternas</source>
        <translation>Corniches alternées</translation>
    </message>
    <message>
        <source>Torres a un lado</source>
        <translation>Tours d’un côté</translation>
    </message>
    <message>
        <source>Zigzag descendente</source>
        <translation>Zigzag descendant</translation>
    </message>
    <message>
        <source>Islas con huecos</source>
        <translation>Îles et trous</translation>
    </message>
    <message>
        <source>Corredor bajo + altas</source>
        <translation>Couloir bas + hauteurs</translation>
    </message>
    <message>
        <source>Pozo central</source>
        <translation>Puits central</translation>
    </message>
    <message>
        <source>Subida escalonada</source>
        <translation>Montée en escalier</translation>
    </message>
    <message>
        <source>Terrazas grandes</source>
        <translation>Grandes terrasses</translation>
    </message>
    <message>
        <source>Pasarelas encadenadas</source>
        <translation>Passerelles enchaînées</translation>
    </message>
    <message>
        <source>Ruinas con derrumbes</source>
        <translation>Ruines effondrées</translation>
    </message>
    <message>
        <source>Dosel alto</source>
        <translation>Haute canopée</translation>
    </message>
    <message>
        <source>Mixta rara</source>
        <translation>Mélange insolite</translation>
    </message>
    <message>
        <source>Escalera</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Jugador</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>El punto de inicio no se puede borrar</source>
        <translation>Le point de départ ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>La escena necesita al menos una plataforma</source>
        <translation>La scène a besoin d’au moins une plateforme</translation>
    </message>
    <message>
        <source>La escena necesita al menos una puerta Volver</source>
        <translation>La scène a besoin d’au moins une porte Retour</translation>
    </message>
    <message>
        <source>Esta escena no se puede configurar como plataformas</source>
        <translation>Cette scène ne peut pas être configurée comme niveau de plateformes</translation>
    </message>
    <message>
        <source>Demasiados archivos para el paquete</source>
        <translation>Trop de fichiers pour le paquet</translation>
    </message>
    <message>
        <source>Ruta no portable: {path}</source>
        <translation>Chemin non portable : {path}</translation>
    </message>
    <message>
        <source>Ruta duplicada: {path}</source>
        <translation>Chemin en double : {path}</translation>
    </message>
    <message>
        <source>Nombre demasiado largo: {path}</source>
        <translation>Nom trop long : {path}</translation>
    </message>
    <message>
        <source>Paquete demasiado grande para ZIP v1</source>
        <translation>Paquet trop volumineux pour ZIP v1</translation>
    </message>
    <message>
        <source>ZIP comprimido o no UTF-8</source>
        <translation>ZIP compressé ou non UTF-8</translation>
    </message>
    <message>
        <source>Tamaño de entrada incoherente</source>
        <translation>Taille d’entrée incohérente</translation>
    </message>
    <message>
        <source>CRC inválido: {name}</source>
        <translation>CRC invalide : {name}</translation>
    </message>
    <message>
        <source>El ZIP no es canónico para Kalidora Studio</source>
        <translation>Le ZIP n’est pas canonique pour Kalidora Studio</translation>
    </message>
</context>
</TS>
